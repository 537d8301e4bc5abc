# The road of one look, from the start screen to the shelf and the gallery: the third girl in dress 5,
# walls cycled, three photos, the second on a cover with frame, title, subtitle and filter, stored,
# found on the menu's shelf drawn from its record, and saved to the gallery from there.

# Start screen: the splash gives way to the menu by itself; no archive yet, so the shelf is shut.
frames 2
expect Canvas/Splash active true
wait 3
expect Canvas/Shelf/Open active true
expect Canvas/Shelf/Open Button.interactable false

# Menu: choose the third girl and play.
tap Canvas/Next
tap Canvas/Next
expect @wardrobe CC 2
expect Canvas/Girl/Body Image.sprite "Sprites/ELEMENTE JOC/ELEMENTE_DRESSUP/pers3"
screenshot road-1-menu.png
tap Canvas/Play
wait 1.5
expect Canvas/TabView/Tabs active true

# Dress-up: hairstyle 3, necklace 4, then dress 5.
tap Canvas/TabView/Tabs/Tab1
tap Canvas/ItemPanel/StripBox/Strip/Item3
wait 0.6
tap Canvas/TabView/Tabs/Tab2
tap Canvas/ItemPanel/StripBox/Strip/Item4
wait 0.6
tap Canvas/TabView/Tabs/Tab3
tap Canvas/ItemPanel/StripBox/Strip/Item5
expect @wardrobe Caracter.2.IDP.0.1 3
expect @wardrobe Caracter.2.IDP.0.2 4
expect @wardrobe Caracter.2.IDP.0.3 5
expect Canvas/Girl/Lower Image.sprite "Sprites/ELEMENTE JOC/ELEMENTE_DRESSUP/rochii/E-rochie5"
expect Canvas/Girl/Blouse Image.enabled false
wait 0.6
screenshot road-2-dressup.png
expect Canvas/Next active true
tap Canvas/Next
wait 1.5
expect Canvas/TakePhoto active true

# Photo shoot: walls 2 and a photo; walls 3, mirrored, a second; lights 1 and a third.
tap Canvas/BPereti
tap Canvas/BPereti
expect @wardrobe Caracter.2.IDP.0.12 2
tap Canvas/TakePhoto
wait 1
tap Canvas/BPereti
tap Canvas/Mirror
tap Canvas/TakePhoto
wait 1
tap Canvas/BLumini
tap Canvas/TakePhoto
wait 1
expect @wardrobe Caracter.2.IDP.1.12 2
expect @wardrobe Caracter.2.IDP.2.12 3
expect @wardrobe Caracter.2.IDP.2.0 2
expect @wardrobe Caracter.2.IDP.3.14 1
screenshot road-3-photo.png
tap Canvas/Next
wait 1.5
# Leaving the photo shoot is a natural break: a full-screen advert, closed with its button.
expect @ads interstitialShowing true
screenshot road-3b-advert.png
tap-at 1000 80
expect @ads interstitialShowing false

# Cover editor: the three tiles, an empty cover; the second photo placed on it.
expect Canvas/Revista Image.enabled true
expect @wardrobe Caracter.2.IDR.12 0
expect Canvas/Photo1/Pereti Image.sprite Sprites/decorat/pereti/pereti2
expect Canvas/Photo3/Lumini Image.sprite Sprites/decorat/lumini/lumini1
tap Canvas/Photo2
expect Canvas/Revista Image.enabled false
expect Canvas/Revista/Hint Image.enabled false
expect Canvas/Revista/Photo active true
expect Canvas/Revista/Photo/Pereti Image.sprite Sprites/decorat/pereti/pereti3
expect Canvas/Revista/Photo/Girl scale.x -1
expect Canvas/Revista/Photo/Girl/Lower Image.sprite "Sprites/ELEMENTE JOC/ELEMENTE_DRESSUP/rochii/E-rochie5"
expect @wardrobe Caracter.2.IDR.0 2
expect @wardrobe Caracter.2.IDR.3 5
expect @wardrobe Caracter.2.IDR.12 3

# Frame 3, title 2, subtitle 1, filter 4.
tap Canvas/BCoperta
tap Canvas/BCoperta
tap Canvas/BCoperta
tap Canvas/BTitlu
tap Canvas/BTitlu
tap Canvas/BSubtitlu
tap Canvas/BFiltre
tap Canvas/BFiltre
tap Canvas/BFiltre
tap Canvas/BFiltre
expect Canvas/Revista/Frame Image.sprite Sprites/revista/rame/ramaRevista3
expect Canvas/Revista/Title Image.sprite Sprites/revista/titluri/titlu2
expect Canvas/Revista/Subtitle Image.sprite Sprites/revista/subtitlu/subtitlu1
expect Canvas/Revista/Filter Image.sprite Sprites/revista/filtre/filtru4
expect Canvas/BCoperta Image.sprite "Sprites/butoane&co/btnFrameRevistaOn"
expect @wardrobe Caracter.2.IDR.16 3
expect @wardrobe Caracter.2.IDR.17 2
expect @wardrobe Caracter.2.IDR.18 1
expect @wardrobe Caracter.2.IDR.19 4
frames 2
screenshot road-4-cover.png

# Store it: the girl's index goes into the record, the archive holds it.
tap Canvas/Store
expect @wardrobe Caracter.2.IDR.20 2
expect @statics SerilizeElements.archive.Poze.0.Vec.20 2
expect @statics SerilizeElements.archive.Poze.0.Vec.3 5
frames 2
screenshot road-5-stored.png

# Home to the menu: the shelf opens on the stored cover, drawn from its record alone.
# She admires the cover for a while (past the ad network's 90 s frequency cap), then goes home: another
# break, another advert.
wait 90
tap Canvas/Home
wait 1.5
expect @ads interstitialShowing true
tap-at 1000 80
expect @ads interstitialShowing false
expect Canvas/Shelf/Open Button.interactable true
tap Canvas/Shelf/Open
expect Canvas/Shelf/Panel active true
expect @statics LoadReviste.NrCurent 0
expect Canvas/Shelf/Panel/Prev active false
expect Canvas/Shelf/Panel/Next active false
expect Canvas/Shelf/Panel/Cover/Photo/Girl scale.x -1
expect Canvas/Shelf/Panel/Cover/Photo/Girl/Body Image.sprite "Sprites/ELEMENTE JOC/ELEMENTE_DRESSUP/pers3"
expect Canvas/Shelf/Panel/Cover/Photo/Girl/Hair Image.sprite "Sprites/ELEMENTE JOC/ELEMENTE_DRESSUP/coafuri/E-coafura3"
expect Canvas/Shelf/Panel/Cover/Photo/Girl/Necklace Image.sprite "Sprites/ELEMENTE JOC/ELEMENTE_DRESSUP/coliere/E-colier4"
expect Canvas/Shelf/Panel/Cover/Photo/Girl/Garment Image.sprite "Sprites/ELEMENTE JOC/ELEMENTE_DRESSUP/rochii/E-rochie5"
expect Canvas/Shelf/Panel/Cover/Photo/Girl/Blouse Image.enabled false
expect Canvas/Shelf/Panel/Cover/Photo/Walls Image.sprite Sprites/decorat/pereti/pereti3
expect Canvas/Shelf/Panel/Cover/Photo/Lights Image.enabled false
expect Canvas/Shelf/Panel/Cover/Frame Image.sprite Sprites/revista/rame/ramaRevista3
expect Canvas/Shelf/Panel/Cover/Title Image.sprite Sprites/revista/titluri/titlu2
expect Canvas/Shelf/Panel/Cover/Subtitle Image.sprite Sprites/revista/subtitlu/subtitlu1
expect Canvas/Shelf/Panel/Cover/Filter Image.sprite Sprites/revista/filtre/filtru4
frames 2
screenshot road-6-shelf.png

# Save the shown cover to the gallery (once the toast of the store has gone): posed on the shelf's panel
# with the buttons hidden for the picture, then back.
wait 1
tap Canvas/Shelf/Panel/Save
expect Canvas/Shelf/Panel/Cover size.x 600
expect Canvas/Shelf/Panel/Cover position.x 0
expect Canvas/Shelf/Panel/Delete Image.enabled false
frames 2
expect Canvas/Shelf/Panel/Cover ScreenShot.saved 1
screenshot road-7-saving.png
wait 2
expect Canvas/Shelf/Panel/Cover size.x 700
expect Canvas/Shelf/Panel/Delete Image.enabled true
expect Canvas/Shelf/Panel active true
quit
