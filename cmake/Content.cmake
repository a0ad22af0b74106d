# Builds the asset tree from content/: the packed table file, the enciphered level files, the
# configuration assets, the checked window prefabs and the sprite atlases rasterised from SVG.
# content/levels/<Folder>/<id>.json        ->  assets/Assets/Game/GameRes/Texts/<Folder>/<id>.json
# content/configs/<Name>.json              ->  assets/Assets/Game/GameRes/Configs/<Name>.asset
# content/ui/Prefabs/<path>.prefab         ->  assets/Assets/Game/GameRes/Prefabs/<path>.prefab
# content/ui/art/<atlas>/<sprite>.svg      ->  assets/Assets/Game/GameRes/Atlas/<atlas>/<sprite>.png
#                                              and the index assets/Assets/Game/GameRes/Atlas/<atlas>.spriteatlas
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

  # Sprites first: a prefab is checked against the sprites there are.
  set(ui_root ${PROJECT_SOURCE_DIR}/content/ui)
  find_program(RSVG_CONVERT rsvg-convert)
  if(NOT RSVG_CONVERT)
    message(WARNING "rsvg-convert (Debian: librsvg2-bin) not found: sprites show as plain shapes")
  endif()
  file(GLOB atlas_dirs LIST_DIRECTORIES true CONFIGURE_DEPENDS ${ui_root}/art/*)
  set(art_sources)
  foreach(atlas_dir IN LISTS atlas_dirs)
    if(NOT IS_DIRECTORY ${atlas_dir})
      continue()
    endif()
    get_filename_component(atlas ${atlas_dir} NAME)
    file(GLOB svgs CONFIGURE_DEPENDS ${atlas_dir}/*.svg)
    file(GLOB sidecars CONFIGURE_DEPENDS ${atlas_dir}/*.json)
    list(APPEND art_sources ${svgs})
    set(index ${res_root}/Atlas/${atlas}.spriteatlas)
    add_custom_command(OUTPUT ${index}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${res_root}/Atlas/${atlas}
      COMMAND merrowin-content ui atlas ${atlas_dir} -o ${index}
      DEPENDS merrowin-content ${svgs} ${sidecars} VERBATIM)
    list(APPEND asset_outputs ${index})
    if(RSVG_CONVERT)
      foreach(svg IN LISTS svgs)
        get_filename_component(sprite ${svg} NAME_WE)
        set(png ${res_root}/Atlas/${atlas}/${sprite}.png)
        add_custom_command(OUTPUT ${png}
          COMMAND ${CMAKE_COMMAND} -E make_directory ${res_root}/Atlas/${atlas}
          COMMAND ${RSVG_CONVERT} --format=png -o ${png} ${svg}
          DEPENDS ${svg} VERBATIM)
        list(APPEND asset_outputs ${png})
      endforeach()
    endif()
  endforeach()

  file(GLOB_RECURSE prefab_sources CONFIGURE_DEPENDS ${ui_root}/Prefabs/*.prefab)
  foreach(src IN LISTS prefab_sources)
    file(RELATIVE_PATH rel ${ui_root} ${src})
    set(out ${res_root}/${rel})
    get_filename_component(out_dir ${out} DIRECTORY)
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
      COMMAND merrowin-content ui prefab ${src} -o ${out} --content ${ui_root}
      DEPENDS merrowin-content ${prefab_sources} ${ui_root}/palette.json ${art_sources} VERBATIM)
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

# Sounds: content/audio/<file>.json (a small synth description) -> assets/Assets/Game/GameRes/Audios/<file>,
# a WAV whatever the file's extension (the mixer knows a file by its contents).
file(GLOB audio_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/audio/*.json)
foreach(src IN LISTS audio_sources)
  get_filename_component(file ${src} NAME)
  string(REGEX REPLACE "\\.json$" "" sound ${file})
  set(out ${res_root}/Audios/${sound})
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${res_root}/Audios
    COMMAND merrowin-content audio synth ${src} -o ${out}
    DEPENDS merrowin-content ${src} VERBATIM)
  list(APPEND asset_outputs ${out})
endforeach()

add_custom_target(merrowin_assets ALL DEPENDS ${asset_outputs})
# The game cannot start without its asset tree, so building the game builds it too.
if(TARGET merrowin)
  add_dependencies(merrowin merrowin_assets)
endif()
