# One object library for each top folder of src/. Its files are found, not listed.

# Writes a source file that includes the headers of one subject folder together
# with Registration.h, which is what makes their components and configs known by name.
function(write_registration subject result)
    file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/src ${subject}/*.h)
    list(TRANSFORM headers REPLACE "(.+)" "#include \"\\1\"\n")
    list(JOIN headers "" includes)
    file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR}/src ${subject})
    set(source ${PROJECT_BINARY_DIR}/registration/${name}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "#include \"engine/scene/Registration.h\"\n${includes}")
    set(${result} ${source} PARENT_SCOPE)
endfunction()

function(add_source_folder name)
    set(folder ${PROJECT_SOURCE_DIR}/src/${name})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

    file(GLOB_RECURSE subjects CONFIGURE_DEPENDS ${folder}/*.h)
    list(TRANSFORM subjects REPLACE "/[^/]+$" "")
    list(REMOVE_DUPLICATES subjects)
    foreach(subject ${subjects})
        write_registration(${subject} registration)
        list(APPEND sources ${registration})
    endforeach()

    if(sources)
        add_library(${name} OBJECT ${sources})
        target_link_libraries(${name} PRIVATE precompiled ${ARGN})
        set(SOURCE_FOLDERS ${SOURCE_FOLDERS} ${name} PARENT_SCOPE)
    endif()
endfunction()
