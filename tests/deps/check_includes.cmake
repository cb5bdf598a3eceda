# Checks the rules between the program's folders:
#  - each folder includes only the folders it may use, and only the folders that may use Qt
#    include it;
#  - the view never includes the window, and neither it nor the print library includes a
#    header of Qt's widgets: the window owns every control;
#  - the print library takes only the palettes of the view;
#  - only the window includes the play model;
#  - the folders table of docs/architecture.md shows these rules, and in its Links column
#    what each folder's CMakeLists.txt files link (their target_link_libraries, less the
#    folder's own targets).
# Run as
#   cmake -DSOURCE_DIR=<tree> [-DWIDGET_HEADERS_DIR=<Qt's QtWidgets include folder>] -P check_includes.cmake
# and fails with the file and the rule it breaks. Without WIDGET_HEADERS_DIR only an include
# through QtWidgets/ counts as a widget's.
cmake_minimum_required(VERSION 3.20)
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

# folder: the folders its files may include
set(ALLOWED_core "")
set(ALLOWED_board "core")
set(ALLOWED_files "core;board")
set(ALLOWED_solver "core;board")
set(ALLOWED_play "core;board;files;solver")
set(ALLOWED_print "core;board;files;solver;view")
set(ALLOWED_cli "core;board;files;solver;print")
set(ALLOWED_surface "core")
set(ALLOWED_view "core;board;surface")
set(ALLOWED_app "core;board;files;solver;play;print;surface;view")
set(ALLOWED_fuzz "core;board;files;solver")
set(ALLOWED_bench "core;board;files;solver;print;surface;view;app")
set(ALLOWED_tools "core;board;files;solver;surface;view;app")
set(QT_ALLOWED print surface view app bench tools)
set(FOLDERS core board files solver play print cli surface view app fuzz bench tools)

# Rules that hold whatever the lists above come to say.
set(NEVER_view app) # the view is drawn for a window it does not know
set(ONLY_INCLUDER_play app) # the play model is the window's own
set(NO_WIDGETS view print)
# folder and used folder: the only headers of it that the folder may include
set(ONLY_HEADERS_print_view view/board_palette.h) # the palettes, without the screen's drawing

set(TABLE docs/architecture.md)

set(widgets "")
if(WIDGET_HEADERS_DIR)
  file(GLOB widgets RELATIVE ${WIDGET_HEADERS_DIR} ${WIDGET_HEADERS_DIR}/*)
endif()

list(JOIN FOLDERS "|" folder_names)
set(faults "")

# `names` as the messages show them: joined by commas, a dash for none.
function(shown_list names out)
  if(names)
    list(JOIN names ", " text)
  else()
    set(text "—")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The includes of every file of `folder` against the rules.
function(check_includes folder)
  file(GLOB_RECURSE sources ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  foreach(source ${sources})
    file(RELATIVE_PATH shown ${SOURCE_DIR} ${source})
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line ${includes})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*$" "\\1" header "${line}")
      set(fault "")
      if(header MATCHES "^(${folder_names})/")
        string(REGEX REPLACE "/.*$" "" used "${header}")
        if(used STREQUAL folder)
        elseif(used IN_LIST NEVER_${folder})
          set(fault "${folder}/ must never include ${used}/")
        elseif(DEFINED ONLY_INCLUDER_${used} AND NOT folder IN_LIST ONLY_INCLUDER_${used})
          set(fault "only ${ONLY_INCLUDER_${used}}/ may include ${used}/")
        elseif(NOT used IN_LIST ALLOWED_${folder})
          shown_list("${ALLOWED_${folder}}" allowed)
          set(fault "${folder}/ may use only: ${allowed}")
        elseif(DEFINED ONLY_HEADERS_${folder}_${used} AND NOT header IN_LIST ONLY_HEADERS_${folder}_${used})
          shown_list("${ONLY_HEADERS_${folder}_${used}}" allowed)
          set(fault "${folder}/ may include only ${allowed} of ${used}/")
        endif()
      elseif(header MATCHES "^Q[A-Za-z]*$|^Qt[A-Za-z]*/|^q[a-z]*\\.h$")
        if(NOT folder IN_LIST QT_ALLOWED)
          set(fault "${folder}/ must not use Qt")
        elseif(folder IN_LIST NO_WIDGETS AND (header IN_LIST widgets OR header MATCHES "^QtWidgets(/|$)"))
          set(fault "${folder}/ must not use Qt's widgets")
        endif()
      endif()
      if(fault)
        list(APPEND faults "${shown}: includes ${header}, but ${fault}")
      endif()
    endforeach()
  endforeach()
  set(faults "${faults}" PARENT_SCOPE)
endfunction()

# What the CMakeLists.txt files of `folder` (and of its subfolders) link, less the folder's
# own targets, sorted.
function(linked_by folder out)
  file(GLOB_RECURSE lists ${SOURCE_DIR}/${folder}/CMakeLists.txt)
  set(own "")
  set(linked "")
  foreach(list_file ${lists})
    file(READ ${list_file} text)
    string(REGEX REPLACE "#[^\n]*" "" text "${text}")
    string(REGEX REPLACE "[][;]" " " text "${text}") # nothing that would split or join a list
    string(REGEX MATCHALL "(qt_)?add_(library|executable)\\([ \t\r\n]*[^ \t\r\n)]+" made "${text}")
    foreach(target ${made})
      string(REGEX REPLACE "^.*\\([ \t\r\n]*" "" target "${target}")
      list(APPEND own ${target})
    endforeach()
    string(REGEX MATCHALL "target_link_libraries\\([^)]*\\)" calls "${text}")
    foreach(call ${calls})
      string(REGEX REPLACE "^target_link_libraries\\(|\\)$" "" arguments "${call}")
      string(STRIP "${arguments}" arguments)
      string(REGEX REPLACE "[ \t\r\n]+" ";" arguments "${arguments}")
      list(POP_FRONT arguments)
      list(APPEND linked ${arguments})
    endforeach()
  endforeach()
  list(REMOVE_ITEM linked PUBLIC PRIVATE INTERFACE ${own})
  list(REMOVE_DUPLICATES linked)
  list(SORT linked)
  set(${out} "${linked}" PARENT_SCOPE)
endfunction()

# The names a cell of the table writes in backquotes, sorted.
function(quoted_names cell out)
  string(REGEX MATCHALL "`[^`]+`" names "${cell}")
  list(TRANSFORM names REPLACE "`" "")
  list(SORT names)
  set(${out} "${names}" PARENT_SCOPE)
endfunction()

# A row of the folders table: | `folder/` | what lives there | may include | links | Qt |
function(check_row row)
  string(REGEX REPLACE "[][;]" " " row "${row}")
  string(REGEX MATCH "^\\| `([a-z]+)/`" ignored "${row}")
  set(folder ${CMAKE_MATCH_1})
  if(NOT folder IN_LIST FOLDERS)
    list(APPEND faults "${TABLE}: a row for ${folder}/, which the dependency check does not know")
    set(faults "${faults}" PARENT_SCOPE)
    return()
  endif()
  string(REPLACE "|" ";" cells "${row}")
  list(LENGTH cells count)
  if(count LESS 7)
    list(APPEND faults "${TABLE}: the row of ${folder}/ lacks some of the table's five columns")
    set(faults "${faults}" PARENT_SCOPE)
    return()
  endif()
  list(GET cells 3 may_include)
  list(GET cells 4 links)
  list(GET cells 5 qt)

  quoted_names("${may_include}" written)
  set(rule "${ALLOWED_${folder}}")
  list(SORT rule)
  if(NOT "${written}" STREQUAL "${rule}")
    shown_list("${written}" written)
    shown_list("${rule}" rule)
    list(APPEND faults "${TABLE}: ${folder}/ may include ${written} by the table, but ${rule} by the check")
  endif()

  string(STRIP "${qt}" qt)
  if(folder IN_LIST QT_ALLOWED)
    set(rule yes)
  else()
    set(rule no)
  endif()
  if(NOT qt MATCHES "^${rule}")
    list(APPEND faults "${TABLE}: ${folder}/ uses Qt: \"${qt}\" by the table, but ${rule} by the check")
  endif()

  quoted_names("${links}" written)
  linked_by(${folder} linked)
  if(NOT "${written}" STREQUAL "${linked}")
    shown_list("${written}" written)
    shown_list("${linked}" linked)
    list(APPEND faults "${TABLE}: ${folder}/ links ${written} by the table, but ${linked} by its CMakeLists.txt")
  endif()
  set(faults "${faults}" PARENT_SCOPE)
endfunction()

foreach(folder ${FOLDERS})
  check_includes(${folder})
endforeach()

file(STRINGS ${SOURCE_DIR}/${TABLE} rows ENCODING UTF-8 REGEX "^\\| `[a-z]+/` \\|")
set(in_table "")
foreach(row ${rows})
  check_row("${row}")
  string(REGEX MATCH "^\\| `([a-z]+)/`" ignored "${row}")
  list(APPEND in_table ${CMAKE_MATCH_1})
endforeach()
foreach(folder ${FOLDERS})
  if(NOT folder IN_LIST in_table)
    list(APPEND faults "${TABLE}: the folders table has no row for ${folder}/")
  endif()
endforeach()

if(faults)
  # Indented, each fault stays on one line of the message, whole for anyone searching it.
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "The folders break their rules:\n  ${text}")
endif()
message(STATUS "Every folder includes only what it may use, and the folders table says what each links")
