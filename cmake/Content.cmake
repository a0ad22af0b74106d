# Builds the asset tree from content/: the packed table file and the enciphered level files.
# content/levels/<Folder>/<id>.json  ->  assets/Assets/Game/GameRes/Texts/<Folder>/<id>.json
set(res_root ${MERROWIN_ASSET_DIR}/Assets/Game/GameRes)
set(asset_outputs)

if(TARGET merrowin-content)
  file(GLOB table_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/tables/*.json)
  if(table_sources)
    set(table_out ${res_root}/Texts/TableBytes/MerrowinTable.bytes)
    add_custom_command(OUTPUT ${table_out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${res_root}/Texts/TableBytes
      COMMAND merrowin-content tables pack ${PROJECT_SOURCE_DIR}/content/tables ${table_out}
      DEPENDS merrowin-content ${table_sources}
      COMMENT "Packing the table file" VERBATIM)
    list(APPEND asset_outputs ${table_out})
  endif()

  file(GLOB_RECURSE level_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/levels/*.json)
  foreach(src IN LISTS level_sources)
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR}/content/levels ${src})
    set(out ${res_root}/Texts/${rel})
    get_filename_component(out_dir ${out} DIRECTORY)
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
      COMMAND merrowin-content level encode ${src} -o ${out}
      DEPENDS merrowin-content ${src} VERBATIM)
    list(APPEND asset_outputs ${out})
  endforeach()
endif()

add_custom_target(merrowin_assets ALL DEPENDS ${asset_outputs})
