# Writes a CTest file with one test per group of rows of a GoogleTest
# program: a suite's rows run in one process (started once, each row still
# set up and reported on its own by GoogleTest), and a long suite is split
# into shards so that the groups run side by side.
#   cmake -DTEST_EXECUTABLE=... -DCTEST_FILE=... -DPREFIX=... -DROWS=25 -DTEST_ENV="a=1|b=2" -P test_suites.cmake
execute_process(COMMAND ${TEST_EXECUTABLE} --gtest_list_tests
  OUTPUT_VARIABLE listing RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${TEST_EXECUTABLE} --gtest_list_tests failed (${status}): ${errors}")
endif()
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suites)
set(suite "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
    set(suite ${CMAKE_MATCH_1})
    list(APPEND suites ${suite})
    set(rows_${suite} 0)
  elseif(line MATCHES "^  [^ ]" AND suite)
    math(EXPR rows_${suite} "${rows_${suite}} + 1")
  endif()
endforeach()
string(REPLACE "|" ";" env "${TEST_ENV}")
set(script "")
foreach(suite IN LISTS suites)
  math(EXPR shards "(${rows_${suite}} + ${ROWS} - 1) / ${ROWS}")
  if(shards LESS 1)
    continue()
  endif()
  math(EXPR last "${shards} - 1")
  foreach(shard RANGE ${last})
    set(name "${PREFIX}${suite}")
    # Before any run has timed them, the suites with more rows start first.
    math(EXPR cost "${rows_${suite}} / ${shards}")
    set(shard_env "${env}")
    if(shards GREATER 1)
      set(name "${name}#${shard}")
      string(APPEND shard_env ";GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${shard}")
    endif()
    string(APPEND script
      "add_test([==[${name}]==] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${suite}.*]==])\n"
      "set_tests_properties([==[${name}]==] PROPERTIES ENVIRONMENT \"${shard_env}\" COST ${cost})\n")
  endforeach()
endforeach()
file(WRITE ${CTEST_FILE} "${script}")
