# The updater benchmark runs the engine against the simulated gateway of the test suite.
if(TARGET updater_bench AND TARGET gateway_sim_lib)
  target_link_libraries(updater_bench PRIVATE gateway_sim_lib)
endif()

# Benchmarks that work in a scratch folder use the test suite's helper for it.
foreach(bench compiler_bench gsd_decode_bench updater_bench)
  if(TARGET ${bench})
    target_include_directories(${bench} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  endif()
endforeach()

# The dialog benchmarks run the configurator's forms themselves, on the offscreen platform unless another
# is asked for: the start-up, the network page and the slave editor.
foreach(bench network_page_bench slave_editor_bench startup_bench)
  if(TARGET ${bench})
    target_link_libraries(${bench} PRIVATE shell_dialogs)
    target_include_directories(${bench} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  endif()
endforeach()
