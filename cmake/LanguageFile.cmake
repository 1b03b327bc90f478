# Language files: resource-only PE modules built by the mingw-w64 binutils from
# a readable source (.lcs, compiled by lcfgen into a resource script) or from a
# resource script (.rc) written by hand.

find_program(VC_WINDRES x86_64-w64-mingw32-windres REQUIRED)
find_program(VC_PE_LD x86_64-w64-mingw32-ld REQUIRED)
find_program(VC_RC_PREPROCESSOR cpp REQUIRED)

# vc_language_files(<target> DESTINATION <dir> SOURCES <file.lcs|file.rc>...)
# Builds <dir>/<name>.lcf from each source as part of <target> (built by default).
function(vc_language_files target)
  cmake_parse_arguments(ARG "" "DESTINATION" "SOURCES" ${ARGN})
  set(outputs)
  foreach(source IN LISTS ARG_SOURCES)
    get_filename_component(source ${source} ABSOLUTE)
    get_filename_component(name ${source} NAME_WE)
    get_filename_component(extension ${source} LAST_EXT)
    set(work ${CMAKE_CURRENT_BINARY_DIR}/${target}.dir/${name})
    set(output ${ARG_DESTINATION}/${name}.lcf)
    if(extension STREQUAL ".rc")
      set(script ${source})
    else()
      set(script ${work}.rc)
      add_custom_command(OUTPUT ${script}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/${target}.dir
        COMMAND lcfgen ${source} ${script}
        DEPENDS lcfgen ${source}
        COMMENT "Compiling language source ${name}" VERBATIM)
    endif()
    add_custom_command(OUTPUT ${output}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/${target}.dir ${ARG_DESTINATION}
      COMMAND ${VC_WINDRES} --preprocessor=${VC_RC_PREPROCESSOR} --preprocessor-arg=-P -i ${script} -o ${work}.o
      COMMAND ${VC_PE_LD} --dll -e 0 -o ${output} ${work}.o
      DEPENDS ${script}
      COMMENT "Linking language file ${name}.lcf" VERBATIM)
    list(APPEND outputs ${output})
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${outputs})
endfunction()
