# Installs the library, then builds and runs the minimal host against that copy alone.
cmake_minimum_required(VERSION 3.25)

function(run)
    execute_process(COMMAND ${ARGN} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

file(REMOVE_RECURSE ${SCRATCH})
run(${CMAKE_COMMAND} --install ${BUILD} --prefix ${SCRATCH}/prefix)

# The prefix path is searched before any copy that was installed where the system looks. A cross-compiler looks for
# packages only under its roots, of which the staging prefix is one; the same install prefix keeps the run path there.
run(${CMAKE_COMMAND} -S ${SOURCE}/examples/minimal -B ${SCRATCH}/host -G ${GENERATOR}
    -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN} -DCMAKE_PREFIX_PATH=${SCRATCH}/prefix
    -DCMAKE_INSTALL_PREFIX=${SCRATCH}/prefix -DCMAKE_STAGING_PREFIX=${SCRATCH}/prefix)
run(${CMAKE_COMMAND} --build ${SCRATCH}/host)

file(GLOB program ${SCRATCH}/host/minimal_host ${SCRATCH}/host/minimal_host.exe)
run(${EMULATOR} ${program})
