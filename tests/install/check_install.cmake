# Installs a build into a fresh folder as a user would, and checks what the desktop needs of it: a valid menu
# entry whose command is the installed program, which starts from anywhere and finds all that it asks for, and
# an icon of each size that the entry's menus may show.
#
# cmake -DBUILD=FOLDER -DPREFIX=FOLDER -P check_install.cmake

function(fail reason)
  message(FATAL_ERROR "${reason}")
endfunction()

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                OUTPUT_QUIET RESULT_VARIABLE failed)
if(failed)
  fail("the build does not install")
endif()

set(entry ${PREFIX}/share/applications/glimmerwoodia.desktop)
if(NOT EXISTS ${entry})
  fail("no menu entry in share/applications")
endif()
execute_process(COMMAND desktop-file-validate ${entry}
                RESULT_VARIABLE invalid OUTPUT_VARIABLE complaints ERROR_VARIABLE complaints)
if(invalid OR complaints)
  fail("the menu entry is not valid: ${complaints}")
endif()

file(STRINGS ${entry} icon REGEX "^Icon=")
if(NOT icon STREQUAL "Icon=glimmerwoodia")
  fail("the entry names the icon ${icon}")
endif()
foreach(size 64 128 256)
  set(picture ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/glimmerwoodia.png)
  if(NOT EXISTS ${picture})
    fail("no icon of ${size} pixels")
  endif()
  # A PNG file gives its width and height first, in hexadecimal here.
  file(READ ${picture} header OFFSET 16 LIMIT 8 HEX)
  string(SUBSTRING ${header} 0 8 width)
  string(SUBSTRING ${header} 8 8 height)
  math(EXPR width "0x${width}")
  math(EXPR height "0x${height}")
  if(NOT width EQUAL size OR NOT height EQUAL size)
    fail("the icon of ${size} pixels is ${width} x ${height}")
  endif()
endforeach()

file(STRINGS ${entry} exec REGEX "^Exec=")
string(REGEX REPLACE "^Exec=\"(.*)\"$" "\\1" program "${exec}")
if(NOT program STREQUAL "${PREFIX}/bin/glimmerwoodia")
  fail("the entry's command is ${exec}")
endif()

# A menu starts the program in some other folder. It runs until its window is closed, so it is stopped after a
# few seconds, by which time the title screen has asked for its pictures.
set(ENV{XDG_DATA_HOME} ${PREFIX}/data)
execute_process(COMMAND ${program} --verbose WORKING_DIRECTORY / TIMEOUT 5
                RESULT_VARIABLE result OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT log MATCHES "IS_BackGround_Sound")
  fail("the installed program did not start: ${result}\n${log}")
endif()
if(log MATCHES "missing")
  fail("the installed program does not find its assets:\n${log}")
endif()
