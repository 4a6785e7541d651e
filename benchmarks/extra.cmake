# The updater benchmark runs the engine against the simulated gateway of the test suite.
if(TARGET updater_bench AND TARGET gateway_sim_lib)
  target_link_libraries(updater_bench PRIVATE gateway_sim_lib)
endif()
