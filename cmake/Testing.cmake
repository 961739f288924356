set(ORVANTO_GOOGLETEST_SOURCES "" CACHE PATH "Build GoogleTest from these sources instead of using an installed one")

if(ORVANTO_GOOGLETEST_SOURCES)
    set(INSTALL_GTEST OFF)
    add_subdirectory(${ORVANTO_GOOGLETEST_SOURCES} googletest EXCLUDE_FROM_ALL SYSTEM)
    foreach(target gtest gmock gmock_main)
        target_compile_options(${target} PRIVATE $<$<NOT:$<CXX_COMPILER_ID:MSVC>>:-O0>)
    endforeach()
else()
    find_package(GTest REQUIRED)
endif()

if(WIN32 AND NOT CMAKE_HOST_WIN32)
    include(${CMAKE_CURRENT_LIST_DIR}/Wine.cmake)
endif()

# Optimising test code takes far longer than running it. The library under test keeps the preset's optimisation.
function(orvanto_configure_test_code target)
    orvanto_configure_target(${target})
    target_link_libraries(${target} PRIVATE GTest::gmock)
    if(NOT MSVC)
        target_compile_options(${target} PRIVATE -O0 $<$<BOOL:${MINGW}>:-Wa,-mbig-obj>)
    endif()
endfunction()

# GoogleTest's headers, compiled once for all test programs.
file(CONFIGURE OUTPUT Precompiled.cpp CONTENT "")
add_library(test_precompiled OBJECT ${CMAKE_CURRENT_BINARY_DIR}/Precompiled.cpp)
orvanto_configure_test_code(test_precompiled)
target_precompile_headers(test_precompiled PRIVATE
    <gmock/gmock.h> <gtest/gtest.h> <array> <cmath> <functional> <numbers> <optional> <random> <span>)

# One test program, linked to the shared library as a host is. CTest runs it whole. A program that needs compiler
# options of its own sets its DISABLE_PRECOMPILE_HEADERS property.
function(orvanto_add_tests name)
    add_executable(${name}_tests ${ARGN})
    orvanto_configure_test_code(${name}_tests)
    target_precompile_headers(${name}_tests REUSE_FROM test_precompiled)
    target_link_libraries(${name}_tests PRIVATE test_support GTest::gmock_main)
    add_test(NAME ${name} COMMAND ${name}_tests --gtest_brief=1)
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED wine)
endfunction()
