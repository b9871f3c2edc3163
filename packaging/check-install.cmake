# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the built project under ROOT/usr and checks what a desktop looks
# for there: the program, its desktop entry, the icon at each size and the
# metainfo that names them.
#   cmake -D BUILD_DIR=... -D ROOT=... -D PACKAGE=... -D APP_ID=...
#         [-D DESKTOP_FILE_VALIDATE=...] [-D APPSTREAMCLI=...] -P check-install.cmake

cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${ROOT})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${ROOT}/usr
                RESULT_VARIABLE result OUTPUT_QUIET)
if(result)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(share ${ROOT}/usr/share)
set(failures "")

function(expect_file path)
    if(NOT EXISTS ${ROOT}/${path})
        set(failures "${failures}\n  missing: ${path}" PARENT_SCOPE)
    endif()
endfunction()

set(desktop_entry ${share}/applications/${APP_ID}.desktop)
expect_file(usr/bin/${PACKAGE})
expect_file(usr/share/applications/${APP_ID}.desktop)
expect_file(usr/share/metainfo/${APP_ID}.metainfo.xml)
expect_file(usr/share/man/man1/${PACKAGE}.1)
expect_file(usr/share/icons/hicolor/scalable/apps/${PACKAGE}.svg)

# Each icon must be a PNG of the size its folder names.
foreach(size IN ITEMS 16 22 24 32 48 64 128 256)
    set(icon usr/share/icons/hicolor/${size}x${size}/apps/${PACKAGE}.png)
    if(NOT EXISTS ${ROOT}/${icon})
        string(APPEND failures "\n  missing: ${icon}")
        continue()
    endif()
    file(READ ${ROOT}/${icon} header LIMIT 24 HEX)
    string(SUBSTRING "${header}" 0 16 signature)
    string(SUBSTRING "${header}" 32 16 dimensions)
    math(EXPR expected "(${size} << 32) | ${size}" OUTPUT_FORMAT HEXADECIMAL)
    string(REGEX REPLACE "^0x" "" expected "${expected}")
    string(LENGTH "${expected}" length)
    math(EXPR padding "16 - ${length}")
    string(REPEAT 0 ${padding} zeros)
    if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT dimensions STREQUAL "${zeros}${expected}")
        string(APPEND failures "\n  ${icon} is not a ${size}x${size} PNG (header ${header})")
    endif()
endforeach()

# The desktop entry must name what was installed.
file(STRINGS ${desktop_entry} entry)
foreach(line IN ITEMS "Exec=${PACKAGE}" "Icon=${PACKAGE}")
    if(NOT line IN_LIST entry)
        string(APPEND failures "\n  the desktop entry lacks the line ${line}")
    endif()
endforeach()

if(DESKTOP_FILE_VALIDATE)
    execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${desktop_entry}
                    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(result)
        string(APPEND failures "\n  desktop-file-validate: ${out}")
    endif()
endif()
if(APPSTREAMCLI)
    # Checks the metainfo against the installed desktop entry it launches.
    include(${CMAKE_CURRENT_LIST_DIR}/appstream-check.cmake)
    appstream_check(${APPSTREAMCLI} validate-tree ${ROOT} issues)
    foreach(issue IN LISTS issues)
        string(APPEND failures "\n  appstreamcli validate-tree: ${issue}")
    endforeach()
endif()

if(failures)
    message(FATAL_ERROR "The installed tree under ${ROOT} is not complete:${failures}")
endif()
file(REMOVE_RECURSE ${ROOT})
