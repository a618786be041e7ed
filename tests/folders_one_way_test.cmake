# Runs the build's check that the folders of a layer lie one way on small trees of its own, one a case.
#   cmake -D SCRIPT=cmake/folders_one_way.cmake -D WORK=DIR -P folders_one_way_test.cmake
# A case is its title, the order, the files (PATH=INCLUDED+INCLUDED..., a comma between two), and the one file that
# must be named as at fault, if any.

cmake_policy(VERSION 3.25)
set(cases
  "root below the rest|.,sound,board|rules/engine/cell.h=rules/engine/cell.h,rules/engine/sound/a.cpp=rules/engine/cell.h,rules/engine/board/b.cpp=rules/engine/cell.h+rules/engine/sound/a.h|"
  "a file at the root that reaches into a folder|.,board|rules/engine/cell.h=rules/engine/board/b.h,rules/engine/board/b.h=rules/engine/cell.h|rules/engine/cell.h"
  "a folder that reaches up|.,sound,board|rules/engine/sound/a.cpp=rules/engine/board/b.h,rules/engine/board/b.h=rules/engine/sound/a.h|rules/engine/sound/a.cpp"
  "a folder within a folder is part of it|.,board,top|rules/engine/board/deep/d.h=rules/engine/top/t.h,rules/engine/top/t.cpp=rules/engine/board/deep/d.h|rules/engine/board/deep/d.h"
  "the root above the folders|sound,.|rules/engine/sound/a.cpp=rules/engine/cell.h,rules/engine/cell.h=rules/engine/sound/a.h|rules/engine/sound/a.cpp"
  "other layers and folders are not judged|.,board|rules/engine/cell.h=rules/pieces/p.h+rules/engineering/e.h,rules/engine/board/b.h=rules/engine/cell.h|"
)

set(failures)
foreach(case ${cases})
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 title)
  list(GET parts 1 order)
  list(GET parts 2 files)
  list(LENGTH parts count)
  set(expected)
  if(count GREATER 3)
    list(GET parts 3 expected)
  endif()

  string(MAKE_C_IDENTIFIER "${title}" stem)
  set(tree ${WORK}/${stem})
  file(REMOVE_RECURSE ${tree})
  string(REPLACE "," ";" files "${files}")
  foreach(file ${files})
    string(REPLACE "=" ";" file "${file}")
    list(GET file 0 path)
    list(GET file 1 included)
    string(REPLACE "+" ";" included "${included}")
    set(text "#pragma once\n")
    foreach(each ${included})
      string(APPEND text "#include \"${each}\"\n")
    endforeach()
    file(WRITE ${tree}/${path} "${text}")
  endforeach()

  execute_process(COMMAND ${CMAKE_COMMAND} -D SOURCES=${tree} -D FOLDER=rules/engine -D ORDER=${order}
                          -D STAMP=${tree}/stamp -P ${SCRIPT}
                  RESULT_VARIABLE result ERROR_VARIABLE said)
  set(named)
  string(REGEX MATCHALL "\n +[^ \n:]+: #include" lines "${said}")
  foreach(line ${lines})
    string(REGEX REPLACE "^\n +([^:]+): #include$" "\\1" line "${line}")
    list(APPEND named ${line})
  endforeach()
  if(expected)
    if(result EQUAL 0 OR NOT named STREQUAL expected OR NOT said MATCHES "lie one way, from the ground up")
      list(APPEND failures "${title}: expected a failure naming ${expected}, got ${result}:\n${said}")
    endif()
  elseif(NOT result EQUAL 0 OR NOT EXISTS ${tree}/stamp)
    list(APPEND failures "${title}: expected to pass, got ${result}:\n${said}")
  endif()
endforeach()

list(LENGTH cases total)
list(LENGTH failures failed)
math(EXPR passed "${total} - ${failed}")
foreach(failure ${failures})
  message("${failure}")
endforeach()
message("${passed} passed, ${failed} failed")
if(failures)
  message(FATAL_ERROR "the check of the folders' order judged wrongly")
endif()
