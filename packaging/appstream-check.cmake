# SPDX-License-Identifier: GPL-3.0-or-later
#
# appstreamcli with every hint it has (--pedantic), where each issue fails
# except three that do not hold for us:
#   summary-first-word-not-capitalized
#                                  the summary starts with "Ö", a capital
#                                  letter that appstreamcli takes for none
#                                  (it looks at ASCII letters only)
#   cid-maybe-not-rdns             the id is the reversed name of the home
#                                  page, www.zentora.example; appstreamcli
#                                  does not know the .example domain
#   cid-contains-uppercase-letter  the id is written in the camel case of
#                                  desktop ids (as its desktop entry's name)
#
# As a script:   cmake -D APPSTREAMCLI=... -D COMMAND=validate|validate-tree
#                      -D TARGET=<file or folder> -P appstream-check.cmake
# As a module:   appstream_check(<appstreamcli> <command> <target> <out-var>)
#                sets <out-var> to the issues found, empty when there is none.

function(appstream_check appstreamcli command target out)
    execute_process(COMMAND ${appstreamcli} ${command} --pedantic --no-net ${target}
                    RESULT_VARIABLE result OUTPUT_VARIABLE report ERROR_VARIABLE report)
    string(REGEX MATCHALL "(^|\n) *[EWIP]: [^\n]*" issues "${report}")
    list(FILTER issues EXCLUDE REGEX ": (summary-first-word-not-capitalized|cid-maybe-not-rdns|cid-contains-uppercase-letter)( |$)")
    if(result AND NOT issues)
        set(issues "appstreamcli ${command} failed (${result}): ${report}")
    endif()
    list(TRANSFORM issues STRIP)
    set(${out} "${issues}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    appstream_check(${APPSTREAMCLI} ${COMMAND} ${TARGET} issues)
    if(issues)
        list(JOIN issues "\n  " issues)
        message(FATAL_ERROR "appstreamcli ${COMMAND} ${TARGET}:\n  ${issues}")
    endif()
endif()
