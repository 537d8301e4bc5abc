# What an installed game is made of, and its Debian package:
#   bin/zelvorin
#   share/zelvorin/                 the asset root: pictures, sounds, scenes, config/settings.json
#   share/zelvorin/screenshots/     the play script's tour of the screens, for packagers and stores
#   share/applications/, share/metainfo/, share/icons/hicolor/NxN/apps/   desktop integration
#   share/doc/zelvorin/LICENSE
set(ZEL_APP_ID com.zelvorin.dressup)
set(ZEL_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)

# The application icon, drawn by the art generator at the icon theme sizes.
set(ZEL_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(ZEL_ICON_STAMP ${CMAKE_BINARY_DIR}/icons.stamp)
add_custom_command(
  OUTPUT ${ZEL_ICON_STAMP}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:artgen> --icons ${ZEL_ICON_DIR} --icon-name ${ZEL_APP_ID}
  COMMAND ${CMAKE_COMMAND} -E touch ${ZEL_ICON_STAMP}
  DEPENDS artgen
  COMMENT "Drawing the application icon"
  VERBATIM)
add_custom_target(app_icon ALL DEPENDS ${ZEL_ICON_STAMP})

# Screenshots of the screens: the headless tour of the play script, run on the game just built.
set(ZEL_SCREENSHOT_DIR ${CMAKE_BINARY_DIR}/screenshots)
set(ZEL_SCREENSHOT_STAMP ${CMAKE_BINARY_DIR}/screenshots.stamp)
add_custom_command(
  OUTPUT ${ZEL_SCREENSHOT_STAMP}
  COMMAND bash ${ZEL_PACKAGING_DIR}/screenshots.sh $<TARGET_FILE:zelvorin> ${PROJECT_SOURCE_DIR}/scripts/tour.zs
          ${ZEL_ASSET_ROOT} ${ZEL_SCREENSHOT_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${ZEL_SCREENSHOT_STAMP}
  DEPENDS zelvorin ${PROJECT_SOURCE_DIR}/scripts/tour.zs ${ZEL_PACKAGING_DIR}/screenshots.sh
  COMMENT "Taking the screenshots of the tour"
  VERBATIM)
add_custom_target(tour_screenshots ALL DEPENDS ${ZEL_SCREENSHOT_STAMP})
add_dependencies(tour_screenshots scene_assets art_pack)

configure_file(${ZEL_PACKAGING_DIR}/${ZEL_APP_ID}.metainfo.xml.in ${CMAKE_BINARY_DIR}/${ZEL_APP_ID}.metainfo.xml @ONLY)

install(TARGETS zelvorin RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${ZEL_ASSET_ROOT}/ DESTINATION ${ZEL_INSTALL_ASSET_DIR})
install(DIRECTORY ${ZEL_SCREENSHOT_DIR}/ DESTINATION ${ZEL_INSTALL_ASSET_DIR}/screenshots
        FILES_MATCHING PATTERN "*.png")
install(DIRECTORY ${ZEL_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${ZEL_PACKAGING_DIR}/${ZEL_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/${ZEL_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zelvorin)

# The Debian package: cpack -G DEB in a build folder. The runtime libraries come from dpkg-shlibdeps;
# the font the game loads by path is named by hand.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zelvorin)
set(CPACK_PACKAGE_VENDOR "The Zelvorin developers")
set(CPACK_PACKAGE_CONTACT "The Zelvorin developers <developers@zelvorin.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "fashion dress-up game")
set(CPACK_PACKAGE_DESCRIPTION "Pick one of five girls, dress her from eleven clothing categories, pose her on a
podium, take photos and turn one into a magazine cover.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://zelvorin.example")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
include(CPack)
