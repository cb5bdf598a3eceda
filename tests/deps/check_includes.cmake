# Checks the rules between the program's folders:
#  - each folder includes only the folders it may use, and only the folders that may use Qt
#    include it;
#  - the view never includes the window, and includes no header of Qt's widgets: the window
#    owns every control;
#  - only the window includes the play model.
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
set(ALLOWED_cli "core;board;files;solver")
set(ALLOWED_surface "core")
set(ALLOWED_view "core;board;surface")
set(ALLOWED_app "core;board;files;solver;play;surface;view")
set(ALLOWED_fuzz "core;board;files;solver")
set(ALLOWED_bench "core;board;files;solver;surface;view;app")
set(ALLOWED_tools "core;board;files;solver;surface;view;app")
set(QT_ALLOWED surface view app bench tools)
set(FOLDERS core board files solver play cli surface view app fuzz bench tools)

# Rules that hold whatever the lists above come to say.
set(NEVER_view app) # the view is drawn for a window it does not know
set(ONLY_INCLUDER_play app) # the play model is the window's own
set(NO_WIDGETS view)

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

foreach(folder ${FOLDERS})
  check_includes(${folder})
endforeach()

if(faults)
  # Indented, each fault stays on one line of the message, whole for anyone searching it.
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "The folders break their rules:\n  ${text}")
endif()
message(STATUS "Every folder includes only what it may use")
