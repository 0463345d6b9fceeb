# Runs the built program as a person at a terminal would: --help and --version print and exit 0
# without a display, an unknown option fails before any window opens, and Qt's own options still
# reach the window system. Under CHESS_BENCH_STARTUP a window that opens prints "shown_ns" and
# closes, so a run that starts the game where it should not still ends, and is seen.
# Usage: cmake -DCHESS=<program> -P CommandLine.cmake

# One run: <name> <display: none|offscreen> <expected exit: a number|failure> <stdout regex>
# <stderr regex> <window: shown|none> -- <arguments>...
set(failures 0)
function(expect_run name display exit_code out_regex err_regex window)
    cmake_parse_arguments(PARSE_ARGV 6 run "" "" "")
    set(arguments ${run_UNPARSED_ARGUMENTS})
    list(POP_FRONT arguments) # the "--"
    if(display STREQUAL "none")
        set(environment --unset=DISPLAY --unset=WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb)
    else()
        set(environment QT_QPA_PLATFORM=offscreen)
    endif()
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env ${environment} CHESS_BENCH_STARTUP=1 ${CHESS} ${arguments}
        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
    set(problems "")
    if(exit_code MATCHES "^[0-9]+$" AND NOT rc STREQUAL exit_code)
        string(APPEND problems " exit ${rc}, expected ${exit_code};")
    elseif(exit_code STREQUAL "failure" AND (rc STREQUAL "0" OR NOT rc MATCHES "^[0-9]+$"))
        string(APPEND problems " exit ${rc}, expected a failure code;")
    endif()
    if(NOT out MATCHES "${out_regex}")
        string(APPEND problems " stdout does not match '${out_regex}';")
    endif()
    if(NOT err MATCHES "${err_regex}")
        string(APPEND problems " stderr does not match '${err_regex}';")
    endif()
    if(window STREQUAL "shown" AND NOT out MATCHES "shown_ns")
        string(APPEND problems " no window was shown;")
    elseif(window STREQUAL "none" AND out MATCHES "shown_ns")
        string(APPEND problems " a window was shown;")
    endif()
    if(problems)
        message("FAIL ${name} (${arguments}):${problems}\n--- stdout:\n${out}--- stderr:\n${err}")
        math(EXPR count "${failures} + 1")
        set(failures ${count} PARENT_SCOPE)
    else()
        message("ok   ${name}")
    endif()
endfunction()

set(usage "Usage: [^\n]*chess \\[options\\]\nChinese Chess Game\n")
set(listing "-h, --help[^\n]*\n[^\n]*--help-all[^\n]*\n *-v, --version ")
expect_run(Version none 0 "^chess 1\\.00\\.004\n$" "" none -- --version)
expect_run(VersionShort none 0 "^chess 1\\.00\\.004\n$" "" none -- -v)
expect_run(Help none 0 "^${usage}\nOptions:\n *${listing}" "" none -- --help)
expect_run(HelpShort none 0 "^${usage}" "" none -- -h)
# Qt's single-dash words are no clusters of letters: -reverse holds a v, -stylesheet an h.
expect_run(QtOptionsBeforeVersion none 0 "^chess 1\\.00\\.004\n$" "" none
    -- -platform offscreen -reverse --version)
expect_run(QtOptionsStartTheGame offscreen 0 "shown_ns" "" shown
    -- -platform offscreen -style Fusion -reverse -stylesheet /dev/null)
# Every option is checked before the window system is asked for a display, so each refusal and
# listing reads the same with a display and without one.
foreach(display offscreen none)
    expect_run(HelpAllListsQtOptions-${display} ${display} 0 "^${usage}.*--platform <platformName"
        "" none -- --help-all)
    expect_run(HelpAllAfterQtOptions-${display} ${display} 0 "^${usage}.*--platform <platformName"
        "" none -- -platform xcb -reverse --help-all)
    expect_run(UnknownOption-${display} ${display} 1 "^$"
        "^chess: Unknown option 'no-such-option'.\n$" none -- --no-such-option)
    expect_run(UnknownAmongQtOptions-${display} ${display} 1 "^$"
        "^chess: Unknown option 'bogus'.\n$" none -- -style Fusion --bogus -reverse)
    expect_run(UnknownShortCluster-${display} ${display} 1 "^$" "^chess: Unknown option 'vh'.\n$"
        none -- -vh)
    # A game begun at once: the options that do not go together, before any window.
    expect_run(WaitAndConnect-${display} ${display} 1 "^$"
        "^chess: --wait and --connect cannot be used together.\n$" none
        -- --wait --connect partner)
    expect_run(PortAlone-${display} ${display} 1 "^$"
        "^chess: --port goes with --wait or --connect.\n$" none -- --port 4001)
    expect_run(AddressWithoutWait-${display} ${display} 1 "^$"
        "^chess: Unexpected argument '10.0.0.1'.\n$" none -- 10.0.0.1)
    expect_run(TwoAddresses-${display} ${display} 1 "^$"
        "^chess: Unexpected argument '10.0.0.2'.\n$" none -- --wait 10.0.0.1 10.0.0.2)
    expect_run(ConnectWithoutHost-${display} ${display} 1 "^$"
        "^chess: Missing value after '--connect'.\n$" none -- --connect)
    expect_run(PortWithoutNumber-${display} ${display} 1 "^$"
        "^chess: Missing value after '--port'.\n$" none -- --wait --port)
endforeach()
# --help lists them, translated.
expect_run(HelpListsTheNetworkStart none 0
    "--wait  +Wait for a partner at once.*--connect <HOST> +Connect to the partner.*--port <N> +The port"
    "" none -- --help)
foreach(language zh_CN:立即等待对手连接 zh_TW:立即等待對手連線)
    string(REPLACE ":" ";" language ${language})
    list(GET language 0 code)
    list(GET language 1 text)
    set(ENV{LANGUAGE} ${code})
    expect_run(HelpInLanguage-${code} none 0 "--wait +${text}" "" none -- --help)
    unset(ENV{LANGUAGE})
endforeach()

if(failures GREATER 0)
    message(FATAL_ERROR "${failures} command-line runs failed")
endif()
