# Reads the layer table, src/layers.txt: LAYER_FOLDERS becomes its folders from
# the bottom up and LAYER_USES_<folder> (a slash in the folder's name read as
# an underscore) the folders its row names. A row may name only folders of the
# rows before it, so the table cannot hold a cycle; any other name stops.
# Run as a script it checks a table: cmake -DLAYER_TABLE=FILE -P layer-table.cmake
if(CMAKE_SCRIPT_MODE_FILE)
  cmake_minimum_required(VERSION 3.20)
endif()

function(read_layer_table table)
  file(STRINGS ${table} rows REGEX "^[a-z_0-9/]+ *[|]")
  set(folders "")
  foreach(row IN LISTS rows)
    string(REGEX MATCH "^([a-z_0-9/]+) *[|](.*)$" matched "${row}")
    set(folder ${CMAKE_MATCH_1})
    separate_arguments(uses UNIX_COMMAND "${CMAKE_MATCH_2}")
    foreach(used IN LISTS uses)
      if(NOT used IN_LIST folders)
        message(FATAL_ERROR "${folder} uses ${used}, which no earlier row of ${table} names")
      endif()
    endforeach()
    list(APPEND folders ${folder})
    string(REPLACE "/" "_" key ${folder})
    set(LAYER_USES_${key} "${uses}" PARENT_SCOPE)
  endforeach()
  set(LAYER_FOLDERS "${folders}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND DEFINED LAYER_TABLE)
  read_layer_table(${LAYER_TABLE})
endif()
