# Project-wide warnings; fatal unless KESTROVA_WERROR is off.
add_compile_options(-Wall -Wextra -Wpedantic)
if(KESTROVA_WERROR)
  add_compile_options(-Werror)
endif()
