# One place for warning flags: every target of ours links starodavki_warnings.
add_library(starodavki_warnings INTERFACE)
if(MSVC)
  target_compile_options(starodavki_warnings INTERFACE /W4 /utf-8
    $<$<BOOL:${STARODAVKI_WARNINGS_AS_ERRORS}>:/WX>)
elseif(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  target_compile_options(starodavki_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
    $<$<BOOL:${STARODAVKI_WARNINGS_AS_ERRORS}>:-Werror>)
endif()
