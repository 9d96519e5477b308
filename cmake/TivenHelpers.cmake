# Target helpers shared by every folder of the tree.
#
# Build tree layout (runs in place, mirrors the installed tree):
#   bin/Tiven                 desktop executable
#   bin/PemoServer/KorvoServer device server
#   lib/                      shared libraries
#   plugins/Tiven/            desktop plug-ins (default plug-in path of bin/Tiven)
#   share/                    fonts, translations, system settings (bin/../share)
set(TIVEN_BIN_DIR    ${CMAKE_BINARY_DIR}/bin)
set(TIVEN_LIB_DIR    ${CMAKE_BINARY_DIR}/lib)
set(TIVEN_PLUGIN_DIR ${CMAKE_BINARY_DIR}/plugins/Tiven)
set(TIVEN_SHARE_DIR  ${CMAKE_BINARY_DIR}/share)
set(TIVEN_SERVER_DIR ${TIVEN_BIN_DIR}/PemoServer)
set(TIVEN_TEST_BIN_DIR  ${CMAKE_BINARY_DIR}/tests/bin)
# Pictures that tests draw: <build>/test-output/<library>/<name>.png.
set(TIVEN_TEST_OUTPUT_DIR ${CMAKE_BINARY_DIR}/test-output)
# The picture names claimed in one CTest run (tests/support/testoutput.h).
set(TIVEN_TEST_CLAIMS_DIR ${CMAKE_BINARY_DIR}/test-claims)
set(TIVEN_BENCH_BIN_DIR ${CMAKE_BINARY_DIR}/bench/bin)
set(TIVEN_TEST_PLUGIN_DIR ${CMAKE_BINARY_DIR}/tests/plugins)

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${TIVEN_BIN_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${TIVEN_LIB_DIR})
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/archive)
set(CMAKE_BUILD_RPATH_USE_ORIGIN OFF)
set(CMAKE_SKIP_BUILD_RPATH OFF)
set(CMAKE_BUILD_WITH_INSTALL_RPATH OFF)

function(tiven_component_enabled folder out)
  if(TIVEN_COMPONENTS STREQUAL "")
    set(${out} ON PARENT_SCOPE)
  elseif(folder IN_LIST TIVEN_COMPONENTS)
    set(${out} ON PARENT_SCOPE)
  else()
    set(${out} OFF PARENT_SCOPE)
  endif()
endfunction()

# tiven_add_library(<name> [STATIC|OBJECT|INTERFACE] SOURCES ... PUBLIC_LIBS ... PRIVATE_LIBS ...)
# Shared by default. Public headers are the folder's include/ (when present); the
# definition <NAME>_LIBRARY switches the export macro of <name>_global.h to export.
function(tiven_add_library name)
  cmake_parse_arguments(A "STATIC;OBJECT;INTERFACE" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  set(type SHARED)
  if(A_STATIC)
    set(type STATIC)
  elseif(A_OBJECT)
    set(type OBJECT)
  elseif(A_INTERFACE)
    set(type INTERFACE)
  endif()
  string(TOUPPER "${name}" upper)
  if(type STREQUAL "INTERFACE")
    add_library(${name} INTERFACE ${A_SOURCES})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/include)
      target_include_directories(${name} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR}/include)
    endif()
    target_link_libraries(${name} INTERFACE ${A_PUBLIC_LIBS})
    return()
  endif()
  add_library(${name} ${type} ${A_SOURCES})
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/include)
    target_include_directories(${name} PUBLIC
      $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}/include>
      $<INSTALL_INTERFACE:include>)
  endif()
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/src)
  target_compile_definitions(${name} PRIVATE ${upper}_LIBRARY)
  target_link_libraries(${name} PUBLIC ${A_PUBLIC_LIBS} PRIVATE ${A_PRIVATE_LIBS})
  if(type STREQUAL "SHARED")
    set_target_properties(${name} PROPERTIES
      LIBRARY_OUTPUT_DIRECTORY ${TIVEN_LIB_DIR}
      INSTALL_RPATH "$ORIGIN")
    install(TARGETS ${name} LIBRARY DESTINATION lib)
  endif()
endfunction()

# tiven_add_plugin(<name> SOURCES ... PUBLIC_LIBS ... PRIVATE_LIBS ... [OUTPUT_DIR dir] [NO_INSTALL])
# A desktop plug-in: a shared library in the plug-in folder that other plug-ins may link.
function(tiven_add_plugin name)
  cmake_parse_arguments(A "NO_INSTALL" "OUTPUT_DIR" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  if(NOT A_OUTPUT_DIR)
    set(A_OUTPUT_DIR ${TIVEN_PLUGIN_DIR})
  endif()
  string(TOUPPER "${name}" upper)
  add_library(${name} SHARED ${A_SOURCES})
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/include)
    target_include_directories(${name} PUBLIC $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}/include>)
  endif()
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/src)
  target_compile_definitions(${name} PRIVATE ${upper}_LIBRARY)
  target_link_libraries(${name} PUBLIC ${A_PUBLIC_LIBS} PRIVATE ${A_PRIVATE_LIBS})
  set_target_properties(${name} PROPERTIES
    LIBRARY_OUTPUT_DIRECTORY ${A_OUTPUT_DIR}
    BUILD_RPATH "${TIVEN_LIB_DIR};${A_OUTPUT_DIR}"
    INSTALL_RPATH "$ORIGIN:$ORIGIN/../../lib")
  if(NOT A_NO_INSTALL)
    install(TARGETS ${name} LIBRARY DESTINATION plugins/Tiven)
  endif()
endfunction()

# tiven_add_executable(<name> SOURCES ... LIBS ... [OUTPUT_DIR dir] [INSTALL_DIR dir])
function(tiven_add_executable name)
  cmake_parse_arguments(A "" "OUTPUT_DIR;INSTALL_DIR" "SOURCES;LIBS" ${ARGN})
  if(NOT A_OUTPUT_DIR)
    set(A_OUTPUT_DIR ${TIVEN_BIN_DIR})
  endif()
  if(NOT A_INSTALL_DIR)
    set(A_INSTALL_DIR bin)
  endif()
  add_executable(${name} ${A_SOURCES})
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE ${A_LIBS})
  file(RELATIVE_PATH rel_lib ${CMAKE_INSTALL_PREFIX}/${A_INSTALL_DIR} ${CMAKE_INSTALL_PREFIX}/lib)
  set_target_properties(${name} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${A_OUTPUT_DIR}
    INSTALL_RPATH "$ORIGIN/${rel_lib}")
  install(TARGETS ${name} RUNTIME DESTINATION ${A_INSTALL_DIR})
endfunction()

# A sanitizer build runs several times slower and its test run shares the machine with
# every other case: CTest gives each case three times its time there, so that a loaded
# machine does not end a sound case. The tests' own bounded waits scale with the same
# factor, which each case finds in TIVEN_TEST_TIMEOUT_FACTOR (tests/support/testtimeout.h).
if(TIVEN_SANITIZE OR TIVEN_TSAN)
  set(TIVEN_TEST_TIMEOUT_FACTOR 3)
else()
  set(TIVEN_TEST_TIMEOUT_FACTOR 1)
endif()

# tiven_add_test(<name> SOURCES ... LIBS ... [QT] [NO_MAIN] [TIMEOUT s] [LABELS ...] [RUN_SERIAL])
# One GoogleTest binary, its cases registered with CTest one by one. QT gives a main()
# that creates a QApplication on the offscreen platform.
function(tiven_add_test name)
  cmake_parse_arguments(A "QT;QTCORE;NO_MAIN;RUN_SERIAL" "TIMEOUT" "SOURCES;LIBS;LABELS;ENVIRONMENT" ${ARGN})
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 120)
  endif()
  math(EXPR A_TIMEOUT "${A_TIMEOUT} * ${TIVEN_TEST_TIMEOUT_FACTOR}")
  add_executable(${name} ${A_SOURCES})
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests/support)
  target_compile_definitions(${name} PRIVATE TIVEN_TEST_OUTPUT_DIR="${TIVEN_TEST_OUTPUT_DIR}")
  if(A_NO_MAIN)
    target_link_libraries(${name} PRIVATE ${A_LIBS} GTest::gtest GTest::gmock Threads::Threads)
  elseif(A_QT)
    target_link_libraries(${name} PRIVATE ${A_LIBS} tiven_test_qtmain GTest::gtest GTest::gmock Threads::Threads)
  elseif(A_QTCORE)
    target_link_libraries(${name} PRIVATE ${A_LIBS} tiven_test_coremain GTest::gtest GTest::gmock Threads::Threads)
  else()
    target_link_libraries(${name} PRIVATE ${A_LIBS} GTest::gtest_main GTest::gmock Threads::Threads)
  endif()
  set_target_properties(${name} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${TIVEN_TEST_BIN_DIR}
    BUILD_RPATH "${TIVEN_LIB_DIR}")
  # Every case claims its picture names in one folder per run (tests/support/testoutput.h);
  # the fixture empties it before the first case.
  set(props TIMEOUT ${A_TIMEOUT} FIXTURES_REQUIRED tiven_test_claims)
  if(A_LABELS)
    list(APPEND props LABELS "${A_LABELS}")
  endif()
  if(A_RUN_SERIAL)
    list(APPEND props RUN_SERIAL TRUE)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    TEST_PREFIX "${name}."
    TEST_LIST ${name}_TESTS
    PROPERTIES ${props})
  # The environment is a list, which gtest_discover_tests would flatten into its property
  # pairs (only the first variable would survive). It is set on the discovered cases by a
  # script that CTest reads after the discovery's own.
  set(environment
    "QT_QPA_PLATFORM=offscreen"
    "TIVEN_BUILD_DIR=${CMAKE_BINARY_DIR}"
    "TIVEN_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
    "TIVEN_TEST_OUTPUT=${TIVEN_TEST_OUTPUT_DIR}"
    "TIVEN_TEST_CLAIMS=${TIVEN_TEST_CLAIMS_DIR}"
    "TIVEN_TEST_TIMEOUT_FACTOR=${TIVEN_TEST_TIMEOUT_FACTOR}"
    ${A_ENVIRONMENT})
  set(script "${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake")
  file(WRITE ${script}
    "if(${name}_TESTS)\n"
    "  set_tests_properties(\${${name}_TESTS} PROPERTIES ENVIRONMENT \"${environment}\")\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()

# tiven_window_test_setup(<test> <driver variable> <driver folder>)
# What a test that runs the real window with its server and an emulated device needs: the
# build's executables, the server's settings, the plug-in and share folders, the folder of
# its driver plug-in as <driver variable>, and the install and network helpers.
function(tiven_window_test_setup name driverVariable driverFolder)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/src/plugins/coreplugin
    ${CMAKE_SOURCE_DIR}/tests/server/src/app ${CMAKE_SOURCE_DIR}/tests/support)
  target_compile_definitions(${name} PRIVATE
    TIVEN_EXECUTABLE="$<TARGET_FILE:Tiven>"
    KORVOSERVER_EXECUTABLE="$<TARGET_FILE:KorvoServer>"
    KORVOSERVER_INI="${CMAKE_SOURCE_DIR}/server/src/config/korvoserver.ini"
    DEVICEEMULATOR_EXECUTABLE="$<TARGET_FILE:deviceemulator>"
    TIVEN_PLUGINS_DIR="${CMAKE_BINARY_DIR}/plugins"
    TIVEN_SHARE_DIR="${TIVEN_SHARE_DIR}"
    ${driverVariable}="${driverFolder}")
endfunction()

# tiven_add_benchmark(<name> SOURCES ... LIBS ... [QT])
# A Google Benchmark program under bench/bin; not part of the test run.
function(tiven_add_benchmark name)
  cmake_parse_arguments(A "QT" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${A_LIBS} benchmark::benchmark Threads::Threads)
  if(NOT A_QT)
    target_link_libraries(${name} PRIVATE benchmark::benchmark_main)
  endif()
  set_target_properties(${name} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${TIVEN_BENCH_BIN_DIR}
    BUILD_RPATH "${TIVEN_LIB_DIR}")
endfunction()

# tiven_add_subfolders(<prefix>): adds <prefix>/<folder> for every enabled source folder
# that has a CMakeLists.txt there (used by tests/ and bench/).
function(tiven_add_subfolders prefix)
  foreach(folder IN LISTS TIVEN_SOURCE_FOLDERS)
    tiven_component_enabled(${folder} _on)
    if(_on AND EXISTS ${CMAKE_SOURCE_DIR}/${folder}/CMakeLists.txt
       AND EXISTS ${CMAKE_SOURCE_DIR}/${prefix}/${folder}/CMakeLists.txt)
      add_subdirectory(${CMAKE_SOURCE_DIR}/${prefix}/${folder} ${CMAKE_BINARY_DIR}/${prefix}/${folder})
    endif()
  endforeach()
endfunction()

# tiven_add_translations(<target> <name> [SOURCES folder...]): builds translations/<name>_en.ts
# and translations/<name>_zh_CN.ts of the current folder into
# share/translations/<name>_<locale>.qm before <target>, and installs them. Defines the
# target <name>_translations. The catalogue's texts are those of the SOURCES folders (the
# current folder when none are given); the catalogue test compares them with the files.
set(TIVEN_TRANSLATION_LOCALES en zh_CN)
function(tiven_add_translations target name)
  cmake_parse_arguments(A "" "" "SOURCES" ${ARGN})
  if(NOT A_SOURCES)
    set(A_SOURCES ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  set(_ts)
  foreach(_locale IN LISTS TIVEN_TRANSLATION_LOCALES)
    list(APPEND _ts ${CMAKE_CURRENT_SOURCE_DIR}/translations/${name}_${_locale}.ts)
  endforeach()
  set_source_files_properties(${_ts} PROPERTIES OUTPUT_LOCATION ${TIVEN_SHARE_DIR}/translations)
  qt5_add_translation(_qm ${_ts})
  add_custom_target(${name}_translations ALL DEPENDS ${_qm})
  add_dependencies(${target} ${name}_translations)
  install(FILES ${_qm} DESTINATION share/translations)
  get_property(_names GLOBAL PROPERTY TIVEN_TRANSLATION_CATALOGUES)
  if(NOT _names)
    cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _tiven_write_translation_manifest)
  endif()
  set_property(GLOBAL APPEND PROPERTY TIVEN_TRANSLATION_CATALOGUES ${name})
  set_property(GLOBAL PROPERTY TIVEN_TRANSLATION_${name}_SOURCES ${A_SOURCES})
  set_property(GLOBAL PROPERTY TIVEN_TRANSLATION_${name}_FILES ${_ts})
endfunction()

# <build>/translations.manifest, one catalogue a line: name, source folders and catalogue
# files, tab-separated, the folders and files separated by ";". Read by the catalogue test
# and by scripts/update-translations.
set(TIVEN_TRANSLATION_MANIFEST ${CMAKE_BINARY_DIR}/translations.manifest)
function(_tiven_write_translation_manifest)
  get_property(_names GLOBAL PROPERTY TIVEN_TRANSLATION_CATALOGUES)
  set(_text "")
  foreach(_name IN LISTS _names)
    get_property(_sources GLOBAL PROPERTY TIVEN_TRANSLATION_${_name}_SOURCES)
    get_property(_files GLOBAL PROPERTY TIVEN_TRANSLATION_${_name}_FILES)
    string(APPEND _text "${_name}\t${_sources}\t${_files}\n")
  endforeach()
  file(WRITE ${TIVEN_TRANSLATION_MANIFEST}.new "${_text}")
  execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different
    ${TIVEN_TRANSLATION_MANIFEST}.new ${TIVEN_TRANSLATION_MANIFEST})
endfunction()
