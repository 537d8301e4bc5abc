# The road of one look with colours: the first girl in hairstyle 3 coloured with the sixth hair colour
# and dress 5 in its fourth colourway; photos, a cover, stored, saved to the gallery; home, the cover
# deleted from the shelf and brought back from the gallery's picture: her colours come back whole, in the
# archive, in the picture's recipe (colours.check.sh) and on the shelf.
frames 2
# Her own hairstyle already offers its eight colours; the hairstyle 3 keeps the colour chosen.
expect Canvas/Colours/Row active true
tap Canvas/Colours/Row/Swatch6
expect @wardrobe Caracter.0.colours.0.0 5
expect Canvas/Girl/Hair Image.sprite "Sprites/ELEMENTE JOC/ELEMENTE_DRESSUP/coafuri/pers1-coafura0~5"
expect Canvas/Colours/Row/Swatch6/Ring Image.enabled true
tap Canvas/ItemPanel/StripBox/Strip/Item3
wait 0.6
expect Canvas/Girl/Hair Image.sprite "Sprites/ELEMENTE JOC/ELEMENTE_DRESSUP/coafuri/E-coafura3~5"
expect Canvas/ItemPanel/StripBox/Strip/Item3/Picture Image.sprite "Sprites/PREZENTARE ELEMENTE/B-coafura3~5"
# No dress worn: no colours to choose for dresses.
tap Canvas/TabView/Tabs/Tab3
expect Canvas/Colours/Row active false
tap Canvas/ItemPanel/StripBox/Strip/Item5
wait 0.6
expect Canvas/Colours/Row active true
expect Canvas/Colours/Row/Swatch1/Ring Image.enabled true
tap Canvas/Colours/Row/Swatch4
expect @wardrobe Caracter.0.colours.0.2 3
expect Canvas/Girl/Lower Image.sprite "Sprites/ELEMENTE JOC/ELEMENTE_DRESSUP/rochii/E-rochie5~3"
expect Canvas/ItemPanel/StripBox/Strip/Item5/Picture Image.sprite "Sprites/PREZENTARE ELEMENTE/B-rochie5~3"
expect Canvas/ItemPanel/StripBox/Strip/Item4/Picture Image.sprite "Sprites/PREZENTARE ELEMENTE/B-rochie4"
expect Canvas/Colours/Row/Swatch4/Ring Image.enabled true
expect Canvas/Colours/Row/Swatch1/Ring Image.enabled false
# The wear's sparkle plays for a colour too.
expect Canvas/Sparkles/Sparkle3 ParticleEffect.playing true
frames 2
screenshot colours-1-dressup.png
# Each colour tap is one step: undo gives the dress its own colours back, redo the chosen one again.
tap Canvas/Undo
expect @wardrobe Caracter.0.colours.0.2 0
expect Canvas/Girl/Lower Image.sprite "Sprites/ELEMENTE JOC/ELEMENTE_DRESSUP/rochii/E-rochie5"
tap Canvas/Redo
expect @wardrobe Caracter.0.colours.0.2 3
expect Canvas/Girl/Lower Image.sprite "Sprites/ELEMENTE JOC/ELEMENTE_DRESSUP/rochii/E-rochie5~3"
wait 0.6
# A look around the other tabs shows Next.
tap Canvas/TabView/Tabs/Tab2
tap Canvas/TabView/Tabs/Tab4
tap Canvas/Next
wait 1.5
expect @ scene Photo
tap Canvas/BPereti
tap Canvas/TakePhoto
wait 1
expect @wardrobe Caracter.0.colours.1.2 3
expect @wardrobe Caracter.0.colours.1.0 5
expect Canvas/Photo1/Girl/Lower Image.sprite "Sprites/ELEMENTE JOC/ELEMENTE_DRESSUP/rochii/E-rochie5~3"
tap Canvas/TakePhoto
wait 1
tap Canvas/TakePhoto
wait 1
frames 2
screenshot colours-2-photo.png
tap Canvas/Next
wait 1.5
expect @ scene Cover

# Cover editor: the first photo on the cover in her colours, a frame and a title.
tap Canvas/Photo1
expect @wardrobe Caracter.0.coverColours.2 3
expect @wardrobe Caracter.0.coverColours.0 5
expect Canvas/Revista/Photo/Girl/Lower Image.sprite "Sprites/ELEMENTE JOC/ELEMENTE_DRESSUP/rochii/E-rochie5~3"
expect Canvas/Revista/Photo/Girl/Hair Image.sprite "Sprites/ELEMENTE JOC/ELEMENTE_DRESSUP/coafuri/E-coafura3~5"
tap Canvas/BCoperta
tap Canvas/BTitlu
tap Canvas/Store
expect @statics SerilizeElements.archive.Poze.0.Col.2 3
expect @statics SerilizeElements.archive.Poze.0.Col.0 5
frames 2
screenshot colours-3-cover.png
wait 2.5
tap Canvas/Gallery
frames 2
expect Canvas/Camera ScreenShot.saved 1
wait 2

# Home: the shelf draws the cover in her colours.
tap Canvas/Home
wait 1.5
expect @ scene Menu
expect Canvas/Girl/Lower Image.sprite "Sprites/ELEMENTE JOC/ELEMENTE_DRESSUP/rochii/E-rochie5~3"
tap Canvas/Shelf/Open
expect Canvas/Shelf/Panel/Cover/Photo/Girl/Garment Image.sprite "Sprites/ELEMENTE JOC/ELEMENTE_DRESSUP/rochii/E-rochie5~3"
expect Canvas/Shelf/Panel/Cover/Photo/Girl/Hair Image.sprite "Sprites/ELEMENTE JOC/ELEMENTE_DRESSUP/coafuri/E-coafura3~5"
wait 2.5
frames 2
screenshot colours-4-shelf.png

# Delete it, and bring it back from the gallery: the same cover, colours and all.
tap Canvas/Shelf/Panel/Delete
expect @statics SerilizeElements.archive null
tap Canvas/Shelf/AddFromGallery
expect @statics SerilizeElements.archive.Poze.0.Col.2 3
expect @statics SerilizeElements.archive.Poze.0.Col.0 5
# A second import finds it on the shelf already: colours count in the likeness (colours.check.sh counts).
wait 2.5
tap Canvas/Shelf/AddFromGallery
tap Canvas/Shelf/Open
expect Canvas/Shelf/Panel/Cover/Photo/Girl/Garment Image.sprite "Sprites/ELEMENTE JOC/ELEMENTE_DRESSUP/rochii/E-rochie5~3"
wait 2.5
frames 2
screenshot colours-5-back-from-gallery.png
quit
