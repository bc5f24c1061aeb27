# Runs the catalogue twice and compares both outputs with the golden file.
#   cmake -DSIM=upward-sim -DARGS="catalogue;--seeds;..." -DGOLDEN=file -DOUT=dir -P CompareCatalogue.cmake
# To regenerate the golden file on purpose: upward-sim ARGS > GOLDEN (say why in the commit).
foreach(run 1 2)
  execute_process(COMMAND ${SIM} ${ARGS} OUTPUT_FILE ${OUT}/catalogue-run${run}.txt
                  RESULT_VARIABLE result ERROR_QUIET)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "catalogue run ${run} failed: ${result}")
  endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/catalogue-run1.txt ${OUT}/catalogue-run2.txt
                RESULT_VARIABLE differ)
if(differ)
  message(FATAL_ERROR "two runs of the catalogue with the same seeds differ: "
                      "${OUT}/catalogue-run1.txt and ${OUT}/catalogue-run2.txt")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/catalogue-run1.txt ${GOLDEN}
                RESULT_VARIABLE differ)
if(differ)
  message(FATAL_ERROR "the catalogue differs from ${GOLDEN}: see ${OUT}/catalogue-run1.txt")
endif()
