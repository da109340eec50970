# Warnings and sanitizers shared by every target of the project.
add_library(tablebee_options INTERFACE)
target_compile_options(tablebee_options INTERFACE -Wall -Wextra -Wpedantic)
target_compile_definitions(tablebee_options INTERFACE
  QT_NO_KEYWORDS
  QT_NO_FOREACH)
if(TABLEBEE_SANITIZE)
  target_compile_options(tablebee_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(tablebee_options INTERFACE -fsanitize=address,undefined)
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    # Clang 14's function-type check cannot lay out some coroutine frames ("Cannot represent
    # a difference across sections"); the other UBSan checks stay on.
    target_compile_options(tablebee_options INTERFACE -fno-sanitize=function)
  endif()
endif()
