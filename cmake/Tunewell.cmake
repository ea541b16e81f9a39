# tunewell_test(NAME LABEL <folder> [OWN_MAIN] SOURCES <files...> LIBS <targets...>)
# One GoogleTest binary, linked with the shared test main, registered with CTest under the
# folder's label so that `ctest -L <folder>` runs one subsystem. OWN_MAIN: the binary brings its
# main (one that must prepare something before the QApplication exists).
function(tunewell_test name)
  cmake_parse_arguments(T "OWN_MAIN" "LABEL" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  if(NOT T_OWN_MAIN)
    target_link_libraries(${name} PRIVATE tw_test_main)
  endif()
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests
    PROPERTIES LABELS ${T_LABEL} ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 60)
endfunction()

# tunewell_shipped(<target>): a binary that goes out with the program. Its linker writes a map of
# every input it was given to link-maps/<target>.map in the build folder, which a test reads to
# prove that no testing library went into it (tests/app/shipped_links.sh).
function(tunewell_shipped target)
  set(map ${CMAKE_BINARY_DIR}/link-maps/${target}.map)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/link-maps)
  target_link_options(${target} PRIVATE "LINKER:-Map=${map}")
  set_property(GLOBAL APPEND PROPERTY TUNEWELL_SHIPPED_TARGETS ${target})
endfunction()
