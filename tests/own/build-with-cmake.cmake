# Configures and builds the project in SOURCE into BUILD, a fresh folder, against
# the winx installed in PREFIX and nothing else: cmake -DPREFIX=... -DBUILD=...
# -DSOURCE=... -DPROGRAMS=... -P build-with-cmake.cmake
file(REMOVE_RECURSE ${BUILD})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${BUILD} -DCMAKE_BUILD_TYPE=Release
                        -DCMAKE_PREFIX_PATH=${PREFIX} -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF "-DPROGRAMS=${PROGRAMS}"
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} COMMAND_ERROR_IS_FATAL ANY)
