# A walk through the game's screens, taking a screenshot of each.
frames 1
screenshot 01-start.png
wait 2.5
screenshot 02-menu.png
