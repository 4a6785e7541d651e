# Sources of a subsystem folder: logic in the folder itself, forms in its "dialogs" folder.
function(fabrivo_sources out_var folder)
  file(GLOB found CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
  set(${out_var} ${found} PARENT_SCOPE)
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/Floors.cmake)

# The include root of a floor: a folder in the build tree that shows, as links, only the folders of src/
# that `floor` stands on (FABRIVO_FLOOR_<floor>), so that an include the wrong way does not compile.
function(fabrivo_include_root out_var floor)
  set(root ${CMAKE_BINARY_DIR}/include_roots/${floor})
  foreach(folder ${FABRIVO_FLOOR_${floor}})
    if(NOT EXISTS ${root}/${folder})
      file(MAKE_DIRECTORY ${root})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
    endif()
  endforeach()
  set(${out_var} ${root} PARENT_SCOPE)
endfunction()

# A static library of the sources of src/<folder> (or of its "dialogs" or "qt" folder with SUBFOLDER),
# seeing only the floors that <folder> stands on and linking the libraries below it.
function(fabrivo_library name folder)
  cmake_parse_arguments(ARG "" "SUBFOLDER" "LIBS" ${ARGN})
  set(source_dir ${PROJECT_SOURCE_DIR}/src/${folder})
  if(ARG_SUBFOLDER)
    set(source_dir ${source_dir}/${ARG_SUBFOLDER})
  endif()
  fabrivo_sources(sources ${source_dir})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  fabrivo_include_root(root ${folder})
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${root})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
endfunction()

include(GoogleTest)

# Under the sanitizers every test, the programs a test starts and the listing of a test program's tests
# run with the sanitizers' options: a report fails the test, and LeakSanitizer skips the leaks listed in
# tests/lsan.supp (the windowing libraries' own, never ours). ctest reads them from a script of its own
# before any test folder.
function(fabrivo_sanitizer_environment)
  set(script "${CMAKE_BINARY_DIR}/sanitizer_environment.cmake")
  file(WRITE "${script}"
    "set(ENV{ASAN_OPTIONS} \"detect_leaks=1\")\n"
    "set(ENV{LSAN_OPTIONS} \"suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0\")\n"
    "set(ENV{UBSAN_OPTIONS} \"print_stacktrace=1:halt_on_error=1\")\n")
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY TEST_INCLUDE_FILES "${script}")
endfunction()

# A limit for one test far above what it takes, only so that a hung test cannot hold CI up for ever;
# the tests' own waits are on conditions (tests/support/Wait_Until.h).
set(FABRIVO_TEST_TIMEOUT 900)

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
    target_link_libraries(${name} PRIVATE Qt6::Test)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES DISCOVERY_TIMEOUT 120
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT ${FABRIVO_TEST_TIMEOUT})
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES DISCOVERY_TIMEOUT 120
      PROPERTIES TIMEOUT ${FABRIVO_TEST_TIMEOUT})
  endif()
endfunction()
