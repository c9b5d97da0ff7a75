# Debian wants documentation compressed the same way on every build: the best level, and no
# file name or time stamp in the header.
find_program(KUBREL_GZIP gzip REQUIRED)

# Compresses the repository file SOURCE into the build tree as NAME.gz and sets OUT_VAR to it.
function(kubrel_gzip source name out_var)
  set(plain ${CMAKE_BINARY_DIR}/doc/${name})
  get_filename_component(dir ${plain} DIRECTORY)
  add_custom_command(
    OUTPUT ${plain}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/${source} ${plain}
    COMMAND ${KUBREL_GZIP} -9nf ${plain}
    DEPENDS ${PROJECT_SOURCE_DIR}/${source}
    COMMENT "Compressing ${source}"
    VERBATIM)
  set(${out_var} ${plain}.gz PARENT_SCOPE)
endfunction()
