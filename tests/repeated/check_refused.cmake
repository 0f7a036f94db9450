# Runs each of PROGRAMS (a list), a test program made of one test file and
# its copy, and fails unless the program refuses to run: it must end in
# failure before any test runs and name each of NAMES (a list), the full
# names both files register.
foreach(program IN LISTS PROGRAMS)
  execute_process(COMMAND ${program} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(said "${out}${err}")
  if(result EQUAL 0)
    message(FATAL_ERROR "${program} ran with tests named twice:\n${said}")
  endif()
  if(said MATCHES "\\[ RUN      \\]")
    message(FATAL_ERROR "${program} ran its tests before it refused:\n${said}")
  endif()
  foreach(name IN LISTS NAMES)
    string(FIND "${said}" "The test ${name} is registered 2 times" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${program} does not name ${name} as registered twice:\n${said}")
    endif()
  endforeach()
endforeach()
