set(VURNA_KIT ${PROJECT_SOURCE_DIR}/assets/kit)
set(VURNA_ART_CACHE ${PROJECT_BINARY_DIR}/art-cache CACHE PATH
  "Where rendered pictures are kept; build folders may share it")
find_file(VURNA_FONT LinLibertine_RB.otf REQUIRED
  PATHS /usr/share/fonts/opentype/linux-libertine
  DOC "The font of text fields (Debian: fonts-linuxlibertine)")

# One compiler keeps all cores busy; a second fills its pauses.
set_property(GLOBAL APPEND PROPERTY JOB_POOLS movies=2)

# vurna_movie(<target> <source folder> <output file>)
#
# Compiles the folder's movie.svg. The compiler lists the files that it read and the folders that it
# searched, so that both edits and new files rebuild the movie.
function(vurna_movie target folder output)
  cmake_path(ABSOLUTE_PATH folder)
  cmake_path(ABSOLUTE_PATH output BASE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set(depfile ${CMAKE_CURRENT_BINARY_DIR}/${target}.d)
  add_custom_command(OUTPUT ${output}
    COMMAND movie-compiler ${folder}/movie.svg ${output} --kit ${VURNA_KIT} --depfile ${depfile}
    DEPENDS movie-compiler ${folder}/movie.svg ${VURNA_FONT}
    DEPFILE ${depfile}
    JOB_POOL movies
    COMMENT "Compiling ${target}"
    VERBATIM)
  add_custom_target(${target} DEPENDS ${output})
endfunction()
