# How a folder of sources becomes a target: globbed, compiled in batches, on a shared precompiled header.

set(CALVERIN_BATCH_SIZE 12 CACHE STRING "Sources of one folder that are compiled together; 1 compiles each alone")

set(CALVERIN_COMMON_HEADERS
    <algorithm> <any> <array> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <numeric> <optional> <set> <span> <string> <string_view> <typeindex> <unordered_map> <unordered_set> <utility>
    <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# A target that holds nothing but a precompiled header for others to reuse.
function(calverin_precompiled_header name)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_precompile_headers(${name} PRIVATE ${CALVERIN_COMMON_HEADERS} ${ARGN})
    target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${name}.dir)
endfunction()

# Gives `target` every source at or below `folder`. A batch never spans two folders, so a new file disturbs only its
# neighbours, and it names its members by relative paths, so it reads the same in every checkout.
function(calverin_add_sources target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(batch_folder ${CMAKE_CURRENT_BINARY_DIR}/batches)
    set(batches "")
    foreach(source IN LISTS sources)
        cmake_path(GET source PARENT_PATH parent)
        cmake_path(RELATIVE_PATH parent BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
        cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${batch_folder})
        string(MAKE_C_IDENTIFIER ${parent} group)
        list(LENGTH members_of_${group} position)
        list(APPEND members_of_${group} ${source})
        math(EXPR number "${position} / ${CALVERIN_BATCH_SIZE}")
        string(APPEND text_of_${group}_${number} "#include \"${source}\"\n")
        list(APPEND batches ${group}_${number})
    endforeach()
    list(REMOVE_DUPLICATES batches)
    foreach(batch IN LISTS batches)
        file(CONFIGURE OUTPUT ${batch_folder}/${batch}.cpp CONTENT "${text_of_${batch}}" @ONLY)
        target_sources(${target} PRIVATE ${batch_folder}/${batch}.cpp)
    endforeach()
endfunction()

# The modules below `root` that hold sources, as relative paths: its folders, and one level deeper for the families.
function(calverin_list_modules out root)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${root} ${root}/*.cpp)
    list(FILTER sources INCLUDE REGEX "/")
    set(modules "")
    foreach(source IN LISTS sources)
        if(source MATCHES "^((platform|match3|ui|story|game|app)/)?[^/]+\\.cpp$")
            message(FATAL_ERROR "${root}/${source} must lie in the folder of a module")
        endif()
        string(REGEX MATCH "^((platform|match3|ui|story|game|app)/)?[^/]+" module ${source})
        list(APPEND modules ${module})
    endforeach()
    list(REMOVE_DUPLICATES modules)
    set(${out} ${modules} PARENT_SCOPE)
endfunction()
