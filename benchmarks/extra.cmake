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

# The network page's benchmark shows the page itself, on the offscreen platform.
if(TARGET network_page_bench)
  target_link_libraries(network_page_bench PRIVATE shell_dialogs)
  target_include_directories(network_page_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests)
endif()

# The slave editor's benchmark opens the editor itself, on the offscreen platform.
if(TARGET slave_editor_bench)
  target_link_libraries(slave_editor_bench PRIVATE shell_dialogs)
  target_include_directories(slave_editor_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests)
endif()
