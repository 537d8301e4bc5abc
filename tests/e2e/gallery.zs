# The picture a player keeps. The first girl in hairstyle 3 and dress 5, one photo on walls 2 with lights,
# a cover with frame 2, title 5, subtitle 3 and filter 1, stored; saved to the gallery from the cover
# editor while the store's toast shows, and twice from the shelf, the second while the first's toast shows.
# Then the cover is deleted and brought back from the gallery's recipes, once.
frames 2
tap Canvas/TabView/Tabs/Tab1
tap Canvas/ItemPanel/StripBox/Strip/Item3
wait 0.6
tap Canvas/TabView/Tabs/Tab3
tap Canvas/ItemPanel/StripBox/Strip/Item5
wait 0.6
tap Canvas/TabView/Tabs/Tab2
tap Canvas/ItemPanel/StripBox/Strip/Item4
wait 0.6
tap Canvas/Next
wait 1.5
expect @ scene Photo
tap Canvas/BPereti
tap Canvas/BPereti
tap Canvas/BLumini
tap Canvas/TakePhoto
wait 1
tap Canvas/TakePhoto
wait 1
tap Canvas/TakePhoto
wait 1
tap Canvas/Next
wait 1.5
expect @ scene Cover

# Cover editor: the photo on the cover, its four overlays.
tap Canvas/Photo1
tap Canvas/BCoperta
tap Canvas/BCoperta
tap Canvas/BTitlu
tap Canvas/BTitlu
tap Canvas/BTitlu
tap Canvas/BTitlu
tap Canvas/BTitlu
tap Canvas/BSubtitlu
tap Canvas/BSubtitlu
tap Canvas/BSubtitlu
tap Canvas/BFiltre
expect @wardrobe Caracter.0.IDR.16 2
expect @wardrobe Caracter.0.IDR.17 5
expect @wardrobe Caracter.0.IDR.18 3
expect @wardrobe Caracter.0.IDR.19 1
frames 2
screenshot gallery-1-editor.png

# Store, and save to the gallery while "Cover stored on your shelf" is on screen.
tap Canvas/Store
expect @statics SerilizeElements.archive.Poze.0.Vec.20 0
frames 3
screenshot gallery-2-stored-toast.png
tap Canvas/Gallery
expect Canvas/Revista size.x 600
frames 2
expect Canvas/Camera ScreenShot.saved 1
screenshot gallery-3-editor-saving.png
wait 2
expect Canvas/Revista size.x 700
expect Canvas/Revista position.x -90
expect Canvas/Revista position.y 270
expect Canvas/Store Image.enabled true

# Home to the menu; the shelf opens on the stored cover.
tap Canvas/Home
wait 1.5
expect @ scene Menu
expect Canvas/Shelf/AddFromGallery active true
tap Canvas/Shelf/Open
expect Canvas/Shelf/Panel active true
wait 2.5
frames 2
screenshot gallery-4-shelf.png

# Save twice, the second while the first's toast shows.
tap Canvas/Shelf/Panel/Save
frames 2
expect Canvas/Shelf/Panel/Cover ScreenShot.saved 1
wait 1.6
tap Canvas/Shelf/Panel/Save
frames 2
expect Canvas/Shelf/Panel/Cover ScreenShot.saved 2
screenshot gallery-5-shelf-second-save.png
wait 2
expect Canvas/Shelf/Panel/Cover size.x 700
expect Canvas/Shelf/Panel/Cover position.y 110
expect Canvas/Shelf/Panel/Delete Image.enabled true
wait 2

# Delete the only cover: the shelf is empty and shut; the gallery brings it back, once.
tap Canvas/Shelf/Panel/Delete
expect Canvas/Shelf/Open Button.interactable false
expect @statics SerilizeElements.archive null
expect Canvas/Shelf/AddFromGallery Button.interactable true
tap Canvas/Shelf/AddFromGallery
expect Canvas/Shelf/Open Button.interactable true
expect @statics SerilizeElements.archive.Poze.0.Vec.17 5
frames 2
screenshot gallery-6-back-from-gallery.png
wait 2.5
tap Canvas/Shelf/AddFromGallery
frames 2
screenshot gallery-7-second-import.png
tap Canvas/Shelf/Open
expect Canvas/Shelf/Panel active true
expect Canvas/Shelf/Panel/Cover/Title Image.sprite Sprites/revista/titluri/titlu5
quit
