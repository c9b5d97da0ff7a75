# Builds that differ only in where the checkout is give the same bytes: no folder of this
# machine reaches the objects, their debug information or the build-id computed over them.
add_compile_options(
  "-ffile-prefix-map=${PROJECT_SOURCE_DIR}=."
  "-ffile-prefix-map=${PROJECT_BINARY_DIR}=build")
