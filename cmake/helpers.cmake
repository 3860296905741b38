set(ORVANE_ADDONS_DIR ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/addons)

# Sets `out` to the sources of the folders that follow.
function(orvane_sources out)
    set(patterns)
    foreach(folder IN LISTS ARGN)
        list(APPEND patterns ${folder}/*.cpp ${folder}/*.h ${folder}/*.qrc)
    endforeach()
    file(GLOB sources CONFIGURE_DEPENDS ${patterns})

    # AUTOMOC overlooks a new header unless a CMake file has changed too, so the list becomes one.
    string(MD5 id "${ARGN}")
    set(list_file ${CMAKE_CURRENT_BINARY_DIR}/sources-${id}.cmake)
    file(CONFIGURE OUTPUT ${list_file} CONTENT "# ${sources}\n" @ONLY)
    include(${list_file})

    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# Puts the library `target` at addons/<plugin>/<file>, where a host looks for it.
function(orvane_place_addon target plugin file)
    set_target_properties(${target} PROPERTIES
        LIBRARY_OUTPUT_DIRECTORY ${ORVANE_ADDONS_DIR}/${plugin}
        PREFIX "" OUTPUT_NAME ${file} SUFFIX "")
endfunction()

# Compiles every file below `folder` into the binary resource file `output`.
function(orvane_compile_resources output folder)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/*)
    set(entries "")
    foreach(file IN LISTS files)
        string(APPEND entries "<file alias=\"${file}\">${folder}/${file}</file>\n")
    endforeach()
    string(MD5 id ${output})
    set(qrc ${CMAKE_CURRENT_BINARY_DIR}/${id}.qrc)
    file(CONFIGURE OUTPUT ${qrc} CONTENT "<RCC><qresource>\n${entries}</qresource></RCC>\n" @ONLY)

    list(TRANSFORM files PREPEND ${folder}/)
    cmake_path(GET output PARENT_PATH output_dir)
    add_custom_command(OUTPUT ${output} DEPENDS ${qrc} ${files} VERBATIM
        COMMAND ${CMAKE_COMMAND} -E make_directory ${output_dir}
        COMMAND Qt5::rcc --binary ${qrc} --output ${output})
endfunction()

# Merges the <language>.ts files of the folders that follow into <dir>/mui/<language>/<file>, for
# each language, and appends those files to the list `out`.
function(orvane_compile_translations out dir file)
    foreach(language en_US zh_CN)
        list(TRANSFORM ARGN APPEND /${language}.ts OUTPUT_VARIABLE sources)
        set(output ${dir}/mui/${language}/${file})
        add_custom_command(OUTPUT ${output} DEPENDS ${sources} VERBATIM
            COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}/mui/${language}
            COMMAND Qt5::lrelease -silent ${sources} -qm ${output})
        list(APPEND ${out} ${output})
    endforeach()
    set(${out} ${${out}} PARENT_SCOPE)
endfunction()
