# The floor check on small app folders: every upward include named with file and line, nothing
# else; a one-way folder passes and prints its graph; a folder on no floor stops the check.
#   cmake -DCHECK=<check-floors.cmake> -DFIXTURES=<this folder> -DWORK=<scratch folder> -P <this>

function(run_check app_dir)
    execute_process(COMMAND ${CMAKE_COMMAND} -P ${CHECK} ${app_dir} ${ARGN}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    set(rc ${rc} PARENT_SCOPE)
    set(out "${out}${err}" PARENT_SCOPE)
endfunction()

set(failures "")
function(expect what condition)
    if(NOT ${condition})
        set(failures "${failures}\n  ${what}" PARENT_SCOPE)
    endif()
endfunction()

# Upward: the bottom folder reaching up by folder path, by bare file name and by a relative path;
# a neighbour on the same floor; commented-out, outside and downward includes pass.
run_check(${FIXTURES}/upward)
if(rc EQUAL 0)
    list(APPEND failures "upward: the check passed")
endif()
string(REGEX MATCHALL "[^\n]*: [a-z]+ includes [a-z]+ [^\n]*" found "${out}")
set(expected
    [[left/Left.h:3: left includes right ("right/Right.h")]]
    [[low/Low.cpp:5: low includes high ("High.h")]]
    [[low/Low.h:3: low includes high ("high/High.h")]]
    [[low/sub/Deeper.h:3: low includes high ("../../high/High.h")]])
if(NOT found STREQUAL expected)
    string(REPLACE ";" "\n    " found_text "${found}")
    list(APPEND failures "upward: offenders listed were\n    ${found_text}")
endif()

# Graph mode prints every edge with its count, top floor first, and still fails on the offenders.
run_check(${FIXTURES}/upward graph)
foreach(row "3 high -> right(1) left(1) low(2)" "2 right -> low(1)" "2 left -> right(1) low(1)"
            "1 low -> high(3)")
    string(FIND "${out}" "${row}\n" at)
    if(at LESS 0)
        list(APPEND failures "upward graph: no row '${row}'")
    endif()
endforeach()
if(rc EQUAL 0)
    list(APPEND failures "upward graph: passed")
endif()

# One way: passes, and its graph shows the one edge.
run_check(${FIXTURES}/oneway graph)
if(NOT rc EQUAL 0)
    list(APPEND failures "oneway: failed with\n${out}")
endif()
string(FIND "${out}" "2 high -> low(1)\n1 low -> -\n" at)
if(at LESS 0)
    list(APPEND failures "oneway graph: got\n${out}")
endif()

# A folder the floors file leaves out would go unchecked: the check refuses it.
file(REMOVE_RECURSE ${WORK}/stray)
file(COPY ${FIXTURES}/oneway/ DESTINATION ${WORK}/stray)
file(WRITE ${WORK}/stray/extra/Extra.h "#include \"high/High.h\"\n")
run_check(${WORK}/stray)
string(FIND "${out}" "floors.txt: folder 'extra' stands on no floor" at)
if(rc EQUAL 0 OR at LESS 0)
    list(APPEND failures "stray: rc ${rc}, output\n${out}")
endif()

if(failures)
    list(JOIN failures "\n" text)
    message(FATAL_ERROR "${text}")
endif()
