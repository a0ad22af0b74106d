# Builds the asset tree from content/: the packed table file, the enciphered level files and the
# configuration assets.
# content/levels/<Folder>/<id>.json  ->  assets/Assets/Game/GameRes/Texts/<Folder>/<id>.json
# content/configs/<Name>.json        ->  assets/Assets/Game/GameRes/Configs/<Name>.asset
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

# Configuration assets are read as they stand; the game checks them when it loads them.
file(GLOB config_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/configs/*.json)
foreach(src IN LISTS config_sources)
  get_filename_component(name ${src} NAME_WE)
  set(out ${res_root}/Configs/${name}.asset)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${res_root}/Configs
    COMMAND ${CMAKE_COMMAND} -E copy ${src} ${out}
    DEPENDS ${src} VERBATIM)
  list(APPEND asset_outputs ${out})
endforeach()

add_custom_target(merrowin_assets ALL DEPENDS ${asset_outputs})
# The game cannot start without its asset tree, so building the game builds it too.
if(TARGET merrowin)
  add_dependencies(merrowin merrowin_assets)
endif()
