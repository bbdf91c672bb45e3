# The flags every target of the project is built with, as one INTERFACE target that
# each library links: the language standard, the warnings, the sanitizers or the
# fuzzers' coverage, and the web build's exception and size flags. Nothing here is a
# global option, so a project that includes this one keeps its own flags.
include(CheckCXXSourceCompiles)

add_library(glyph_flags INTERFACE)
target_compile_features(glyph_flags INTERFACE cxx_std_20)
target_compile_options(glyph_flags INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion)
# The version, from project(), as a header every library can include.
configure_file(${PROJECT_SOURCE_DIR}/cmake/version.h.in ${CMAKE_BINARY_DIR}/generated/glyph_version.h
               @ONLY)
target_include_directories(glyph_flags INTERFACE ${CMAKE_BINARY_DIR}/generated)

# CI builds with warnings as errors, so that a warning fails the run rather than
# scrolling past in a build log nobody reads.
option(GLYPH_WARNINGS_AS_ERRORS "Make every compiler warning an error" OFF)
if(GLYPH_WARNINGS_AS_ERRORS)
  target_compile_options(glyph_flags INTERFACE -Werror)
endif()

if(GLYPH_SANITIZE)
  set(glyph_sanitizers -fsanitize=address,undefined)
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    # Only clang can catch a value that an implicit conversion cuts short, such as a
    # count that no longer fits its type.
    list(APPEND glyph_sanitizers -fsanitize=implicit-integer-truncation)
  endif()
  target_compile_options(glyph_flags INTERFACE ${glyph_sanitizers} -fno-omit-frame-pointer
                         -fno-sanitize-recover=all)
  target_link_options(glyph_flags INTERFACE ${glyph_sanitizers})
endif()

if(GLYPH_BUILD_FUZZERS)
  # The libraries carry the fuzzers' coverage; each fuzz target links libFuzzer's main.
  set(glyph_fuzz_sanitizers -fsanitize=address,undefined,implicit-integer-truncation)
  target_compile_options(glyph_flags INTERFACE -fsanitize=fuzzer-no-link ${glyph_fuzz_sanitizers}
                         -fno-omit-frame-pointer -fno-sanitize-recover=all)
  target_link_options(glyph_flags INTERFACE ${glyph_fuzz_sanitizers})
endif()

if(EMSCRIPTEN)
  # Exceptions end the program (quit, a closed window) from deep inside a wait, so they
  # must unwind across the Asyncify sleeps; they are needed when compiling and linking.
  # The page is built for size unless asked for a debug build: link-time optimisation
  # drops what nothing reaches across files.
  set(glyph_web_size_flags "$<$<NOT:$<CONFIG:Debug>>:-Oz;-g0;-flto>")
  target_compile_options(glyph_flags INTERFACE -fexceptions ${glyph_web_size_flags})
  target_link_options(glyph_flags INTERFACE -fexceptions ${glyph_web_size_flags})
endif()

# std::source_location names where a fatal error was raised. Where the C++ library has
# no usable one (emscripten 3.1.6's, or libstdc++ 12 under clang 14), the project's
# own, made of the compiler's builtins, stands in.
set(CMAKE_REQUIRED_FLAGS "${CMAKE_CXX20_STANDARD_COMPILE_OPTION}")
check_cxx_source_compiles([[
#include <source_location>
int main() { return static_cast<int>(std::source_location::current().line()); }
]] GLYPH_HAS_SOURCE_LOCATION)
unset(CMAKE_REQUIRED_FLAGS)
if(NOT GLYPH_HAS_SOURCE_LOCATION)
  target_include_directories(glyph_flags INTERFACE ${PROJECT_SOURCE_DIR}/src/compat)
endif()
