# What `cmake --install` gives a host: the library, its headers and a package for find_package(Orvanto).

include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

set(packageFolder ${CMAKE_INSTALL_LIBDIR}/cmake/Orvanto)

install(TARGETS Orvanto EXPORT Orvanto FILE_SET HEADERS)
install(EXPORT Orvanto NAMESPACE Orvanto:: FILE OrvantoConfig.cmake DESTINATION ${packageFolder})

write_basic_package_version_file(OrvantoConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/OrvantoConfigVersion.cmake DESTINATION ${packageFolder})
