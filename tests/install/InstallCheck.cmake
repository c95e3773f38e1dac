# Installs the build into a fresh prefix outside the source tree and checks that the installed
# executable, started there, finds the pack installed beside it rather than the source tree's.
#   cmake -DBUILD_DIR=... -P InstallCheck.cmake
set(temp "$ENV{TMPDIR}")
if(NOT temp)
  set(temp /tmp)
endif()
string(RANDOM LENGTH 10 suffix)
set(prefix "${temp}/hallpass-install-${suffix}")
set(pack "${prefix}/share/hallpass/content")

function(fail message)
  file(REMOVE_RECURSE "${prefix}")
  message(FATAL_ERROR "${message}")
endfunction()

execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
  fail("cmake --install failed:\n${out}")
endif()
foreach(installed "${prefix}/bin/hallpass" "${pack}/catalog.json")
  if(NOT EXISTS "${installed}")
    fail("the install holds no ${installed}:\n${out}")
  endif()
endforeach()

execute_process(COMMAND "${prefix}/bin/hallpass" check-content WORKING_DIRECTORY "${prefix}"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(REAL_PATH "${pack}" real_pack)
# The last line names the pack checked (any warnings come before it, their count at its end).
if(NOT status EQUAL 0 OR NOT (out MATCHES "(^|\n)content OK: [^\n]* texts in ([^\n]*)\n$"))
  fail("the installed hallpass check-content answered ${status}:\n${out}${err}")
endif()
string(REGEX REPLACE ", with [0-9]+ warnings?$" "" checked_dir "${CMAKE_MATCH_2}")
file(REAL_PATH "${checked_dir}" checked)
if(NOT checked STREQUAL real_pack)
  fail("the installed hallpass checked ${checked}, not its own pack ${real_pack}")
endif()
file(REMOVE_RECURSE "${prefix}")
message(STATUS "installed hallpass found ${checked}")
