# The training run of the profile-guided build (cmake -P, from the build's pgo_counts step): builds
# bench_game with counters in FOLDER/build, plays two average clubs' season games with it and leaves
# the counts in FOLDER/counts, then the stamp that the real build's compiles wait for.
foreach(var SOURCE FOLDER GENERATOR BUILD_TYPE COMPILER)
    if(NOT ${var})
        message(FATAL_ERROR "TrainingRun.cmake needs -D${var}=")
    endif()
endforeach()

function(run_step what)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_FILE ${FOLDER}/training.log
        ERROR_FILE ${FOLDER}/training.log)
    if(NOT result EQUAL 0)
        file(READ ${FOLDER}/training.log log)
        message(FATAL_ERROR "The training build could not ${what} (${result}):\n${log}")
    endif()
endfunction()

file(REMOVE_RECURSE ${FOLDER}/counts)
file(MAKE_DIRECTORY ${FOLDER}/counts)
run_step("be set up" ${CMAKE_COMMAND} -S ${SOURCE} -B ${FOLDER}/build -G ${GENERATOR}
    -DCMAKE_BUILD_TYPE=${BUILD_TYPE} -DCMAKE_CXX_COMPILER=${COMPILER} -DCMAKE_CXX_COMPILER_LAUNCHER=${LAUNCHER}
    -DCMAKE_CXX_FLAGS=${FLAGS} -DQUAV_PGO_TRAINING=${FOLDER}/counts)
run_step("be built" ${CMAKE_COMMAND} --build ${FOLDER}/build --target bench_game)
run_step("play its games" ${FOLDER}/build/bench_game none 2000 season --logs on)
file(TOUCH ${FOLDER}/counts.stamp)
