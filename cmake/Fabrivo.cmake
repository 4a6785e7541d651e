# Sources of a subsystem folder: logic in the folder itself, forms in its "dialogs" folder.
function(fabrivo_sources out_var folder)
  file(GLOB found CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
  set(${out_var} ${found} PARENT_SCOPE)
endfunction()

# A static library of the given sources; while a subsystem has none yet, an interface library that
# carries only its dependencies.
function(fabrivo_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  if(ARG_SOURCES)
    add_library(${name} STATIC ${ARG_SOURCES})
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARG_LIBS})
  endif()
endfunction()

include(GoogleTest)

# One test program per folder of tests; every TEST becomes a ctest test. A parameterised test is named by
# its case name alone (NO_PRETTY_VALUES), never by the bytes of its parameter.
# Dialog tests run on the offscreen platform so that no display is needed.
function(fabrivo_test_program name folder)
  cmake_parse_arguments(ARG "DIALOGS" "" "LIBS" ${ARGN})
  file(GLOB test_sources CONFIGURE_DEPENDS ${folder}/*_test.cpp)
  if(NOT test_sources)
    return()
  endif()
  add_executable(${name} ${test_sources})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE FABRIVO_TEST_DATA_DIR="${folder}/data")
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock)
  if(ARG_DIALOGS)
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/Qt_Test_Main.cpp)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES PROPERTIES TIMEOUT 120)
  endif()
endfunction()
