# Warnings and sanitizers shared by every target of the project.
add_library(tablebee_options INTERFACE)
target_compile_options(tablebee_options INTERFACE -Wall -Wextra -Wpedantic)
target_compile_definitions(tablebee_options INTERFACE
  QT_NO_KEYWORDS
  QT_NO_FOREACH)
if(TABLEBEE_SANITIZE)
  target_compile_options(tablebee_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(tablebee_options INTERFACE -fsanitize=address,undefined)
endif()
