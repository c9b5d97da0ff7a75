# KUBREL_CLOSE_CASES: the cases of the closing table, read from the table itself, so that a case
# added there is a test on every desktop.
set(close_table ${CMAKE_CURRENT_LIST_DIR}/close_table.sh)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${close_table})
file(STRINGS ${close_table} close_rows REGEX "^    \"[a-z]+ ")
set(KUBREL_CLOSE_CASES)
foreach(close_row IN LISTS close_rows)
  string(REGEX MATCH "\"([a-z]+) " close_case "${close_row}")
  list(APPEND KUBREL_CLOSE_CASES ${CMAKE_MATCH_1})
endforeach()
if(NOT KUBREL_CLOSE_CASES)
  message(FATAL_ERROR "No case read from the closing table ${close_table}")
endif()
