# One CMake target a layer, built from every source below its folder. The flags that apply
# to all of our own code live here, so warnings and sanitizers are the same everywhere.

add_library(quib_flags INTERFACE)
target_compile_options(quib_flags INTERFACE -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
target_compile_definitions(quib_flags INTERFACE GLM_FORCE_LEFT_HANDED GLM_FORCE_SILENT_WARNINGS
                                                GLM_ENABLE_EXPERIMENTAL)
if(QUIB_SANITIZE)
  target_compile_options(quib_flags INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                              -fno-sanitize-recover=undefined)
  target_link_options(quib_flags INTERFACE -fsanitize=address,undefined)
  # Executables (tests, the app, the showcase, tools) get a dlclose that keeps libraries mapped,
  # so LeakSanitizer stays clean with GL open.
  target_sources(quib_flags INTERFACE
                 $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:${CMAKE_CURRENT_LIST_DIR}/sanitizer_dlclose.cpp>)
endif()
if(QUIB_TSAN)
  target_compile_options(quib_flags INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(quib_flags INTERFACE -fsanitize=thread)
endif()

# quib_layer(NAME name DIR dir [DEPS targets...] [LIBS libraries...])
function(quib_layer)
  cmake_parse_arguments(L "" "NAME;DIR" "DEPS;LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${L_DIR}/*.cpp)
  add_library(${L_NAME} STATIC ${sources})
  target_include_directories(${L_NAME} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${L_NAME} PUBLIC quib_flags ${L_DEPS} PRIVATE ${L_LIBS})
endfunction()

# What every test runs with: no display or sound card needed, and the sanitizers' settings.
# LeakSanitizer does not track dynamic thread-local blocks itself: its record of them can crash
# its exit-time scan after the software GL driver has run. glibc's own bookkeeping keeps those
# blocks reachable, so no leak goes unseen.
set(QUIB_TEST_ENVIRONMENT
    SDL_VIDEODRIVER=offscreen
    ALSOFT_DRIVERS=null
    QUIB_ASSETS=${CMAKE_SOURCE_DIR}/assets
    LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan_suppressions.txt:print_suppressions=0:intercept_tls_get_addr=0
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    TSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/tsan_suppressions.txt:halt_on_error=1:second_deadlock_stack=1)

# quib_tests(NAME name DIR dir DEPS targets...): one GoogleTest binary a layer.
function(quib_tests)
  cmake_parse_arguments(T "" "NAME;DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${T_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${T_NAME} ${sources})
  target_include_directories(${T_NAME} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${T_NAME} PRIVATE ${T_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  include(GoogleTest)
  gtest_discover_tests(${T_NAME} DISCOVERY_TIMEOUT 60)
  quib_test_properties(${T_NAME})
endfunction()

# Sets the environment of the tests found in a binary, and labels "threads" those whose suite
# name starts with Threads: they also run under ThreadSanitizer. This runs in ctest after the
# discovery script has listed the tests; passing a list through gtest_discover_tests' PROPERTIES
# would split it into separate properties.
function(quib_test_properties target)
  string(JOIN ";" environment ${QUIB_TEST_ENVIRONMENT})
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}_properties.cmake)
  file(WRITE ${script} "
if(${target}_TESTS)
  set_tests_properties(\${${target}_TESTS} PROPERTIES ENVIRONMENT [==[${environment}]==])
  foreach(test IN LISTS ${target}_TESTS)
    if(test MATCHES \"^Threads\")
      set_tests_properties(\${test} PROPERTIES LABELS threads)
    endif()
  endforeach()
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()
