# Adjusts the C++ that the Thrift compiler generated from idl/ where the interface asks
# for more than the generator gives. Run as
#   cmake -DGEN_DIR=<folder with the generated files> -P patchgenerated.cmake
# Every step states how many places it must change and stops the build when it finds
# another number, so a generator that changes its output cannot slip past unnoticed.

cmake_minimum_required(VERSION 3.22)

if(NOT GEN_DIR)
  message(FATAL_ERROR "patchgenerated: GEN_DIR is not set")
endif()

# Replaces every match of regex in file by replacement; count must be the number of matches.
function(patch_regex file regex replacement count what)
  file(READ "${GEN_DIR}/${file}" text)
  # Matches may hold semicolons, so count them through a marker that holds none.
  string(REGEX REPLACE "${regex}" "@@patch-point@@" marked "${text}")
  string(REGEX MATCHALL "@@patch-point@@" found "${marked}")
  list(LENGTH found n)
  if(NOT n EQUAL count)
    message(FATAL_ERROR "patchgenerated: ${what}: expected ${count} places in ${file}, found ${n}")
  endif()
  string(REGEX REPLACE "${regex}" "${replacement}" text "${text}")
  file(WRITE "${GEN_DIR}/${file}" "${text}")
endfunction()

# 1. The link type may hold -1 (a link without details): give the enumerations a fixed
#    32-bit underlying type so that every 32-bit value read from the wire is a value of
#    the type.
patch_regex(tamsuproxycommon_types.h
  "\n  enum type {\n"
  "\n  enum type : int32_t {\n"
  2 "fixed enum width")

# 2. The printed login and logout records never show the password.
patch_regex(tamsuproxyrequests_types.cpp
  "<< \"m_password=\" << to_string\\(m_password\\);"
  "<< \"m_password=\" << \"******\";"
  2 "password mask")

# 3. The plain clients throw INVALID_DATA after skipping a reply that carries another
#    method's name (the concurrent clients already do), instead of reading a result
#    from whatever follows.
set(wrong_name_block
  "(\n  if \\(fname\\.compare\\(\"[A-Za-z_]+\"\\) != 0\\) {\n    iprot_->skip\\(::apache::thrift::protocol::T_STRUCT\\);\n    iprot_->readMessageEnd\\(\\);\n    iprot_->getTransport\\(\\)->readEnd\\(\\);\n)(  }\n)")
set(wrong_name_throw
  "\\1    throw ::apache::thrift::protocol::TProtocolException(::apache::thrift::protocol::TProtocolException::INVALID_DATA);\n\\2")
patch_regex(ProxyForServer.cpp "${wrong_name_block}" "${wrong_name_throw}" 18 "reply under another name (ProxyForServerClient)")
patch_regex(ProxyForClient.cpp "${wrong_name_block}" "${wrong_name_throw}" 22 "reply under another name (ProxyForClientClient)")
