# ASan + UBSan for the whole tree; any finding aborts the process, so a test with a finding fails.
if(KESTROVA_SANITIZE OR KESTROVA_FUZZ)
  set(sanitizers "address,undefined")
  if(KESTROVA_FUZZ)
    set(sanitizers "${sanitizers},fuzzer-no-link")
  endif()
  add_compile_options(-fsanitize=${sanitizers} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()
