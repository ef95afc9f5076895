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
  # The environment is a list, which gtest_discover_tests would cut at its first ';'. A file read
  # after the discovered tests gives it to all of them whole.
  set(environment "SDL_VIDEODRIVER=offscreen;ALSOFT_DRIVERS=null;QUIB_ASSETS=${CMAKE_SOURCE_DIR}/assets")
  if(QUIB_TSAN)
    list(APPEND environment "TSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/tsan_suppressions.txt")
  endif()
  set(environment_file ${CMAKE_CURRENT_BINARY_DIR}/${T_NAME}_environment.cmake)
  file(WRITE ${environment_file}
       "if(${T_NAME}_TESTS)\n  set_tests_properties(\${${T_NAME}_TESTS} PROPERTIES ENVIRONMENT [==[${environment}]==])\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${environment_file})
endfunction()
