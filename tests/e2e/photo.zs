# Dress the first girl (hairstyle 3, dress 5 and necklace 4: Next shows after the third category), then go on to the photo screen: cycle walls and lights,
# mirror, three photos with changes between them, delete the second, take another; the roll, its tiles,
# placeholders and buttons as the player sees them.
frames 2
tap Canvas/TabView/Tabs/Tab1
tap Canvas/ItemPanel/StripBox/Strip/Item3
wait 0.6
expect Canvas/Next active false
tap Canvas/TabView/Tabs/Tab3
tap Canvas/ItemPanel/StripBox/Strip/Item5
wait 0.6
tap Canvas/TabView/Tabs/Tab2
tap Canvas/ItemPanel/StripBox/Strip/Item4
wait 0.6
expect @wardrobe Caracter.0.IDP.0.3 5
expect Canvas/Next active true
tap Canvas/Next
wait 1.5
expect @ scene Photo
expect Canvas/Podium/Girl/Lower Image.sprite "Sprites/ELEMENTE JOC/ELEMENTE_DRESSUP/rochii/E-rochie5"
expect @statics PhotosLoad.CurrentPhoto 1
expect Canvas/TakePhoto PhotosLoad.FullSlots 0
expect Canvas/Next Image.enabled false
expect Canvas/Number1 active true
expect Canvas/Photo1 active false
expect Canvas/Delete1 active false
expect Canvas/Podium/Lumini Image.enabled false

# Photo 1: walls 1, no lights.
tap Canvas/BPereti
expect @wardrobe Caracter.0.IDP.0.12 1
expect Canvas/BPereti Image.sprite Sprites/butoane&co/btnPeretiOn
tap Canvas/TakePhoto
expect Canvas/CameraFlash active true
expect Canvas/CameraFlash Animator.state Flash
wait 1
expect Canvas/Photo1 active true
expect Canvas/Number1 active false
expect Canvas/Delete1 active true
expect Canvas/Photo1/Pereti Image.sprite Sprites/decorat/pereti/pereti1
expect Canvas/Photo1/Lumini Image.enabled false
expect Canvas/Photo1/Girl/Lower Image.sprite "Sprites/ELEMENTE JOC/ELEMENTE_DRESSUP/rochii/E-rochie5"
expect @wardrobe Caracter.0.IDP.1.0 1

# Photo 2: walls 2, lights 1, mirrored.
tap Canvas/BPereti
tap Canvas/BLumini
tap Canvas/Mirror
expect Canvas/Podium/Girl scale.x -1
expect @wardrobe Caracter.0.IDP.0.0 2
tap Canvas/TakePhoto
wait 1
expect Canvas/Photo2/Pereti Image.sprite Sprites/decorat/pereti/pereti2
expect Canvas/Photo2/Lumini Image.sprite Sprites/decorat/lumini/lumini1
expect Canvas/Photo2/Girl scale.x -1
expect @wardrobe Caracter.0.IDP.2.0 2

# Photo 3: mirrored back, floor 1, confetti 1.
tap Canvas/Mirror
tap Canvas/BPodea
tap Canvas/BConfetti
tap Canvas/TakePhoto
wait 1
expect Canvas/Photo3/Girl scale.x 1
expect Canvas/Photo3/Confetti Image.sprite Sprites/decorat/confetti/confetti1
expect Canvas/TakePhoto PhotosLoad.FullSlots 3
expect Canvas/TakePhoto Image.enabled false
expect Canvas/Next Image.enabled true
expect Canvas/Next Button.enabled true
expect @statics PhotosLoad.CurrentPhoto 1
screenshot photo-full.png

# Delete the second: its placeholder comes back, Next hides, the camera returns.
tap Canvas/Delete2
expect Canvas/Photo2 active false
expect Canvas/Number2 active true
expect Canvas/Delete2 active false
expect Canvas/Next Image.enabled false
expect Canvas/TakePhoto Image.enabled true
expect @wardrobe Caracter.0.IDP.2.12 0
screenshot photo-deleted.png

# Another photo with lights 2 fills slot 2 again.
tap Canvas/BLumini
tap Canvas/TakePhoto
wait 1
expect Canvas/Photo2 active true
expect Canvas/Photo2/Lumini Image.sprite Sprites/decorat/lumini/lumini2
expect Canvas/Photo2/Girl scale.x 1
expect Canvas/Photo1/Pereti Image.sprite Sprites/decorat/pereti/pereti1
expect Canvas/Next Image.enabled true
expect @statics PhotosLoad.CurrentPhoto 3
screenshot photo-again.png
dump photo.json

# Next opens the cover editor; the three photos stay in the slots for it.
tap Canvas/Next
wait 1.5
expect Canvas/Backdrop Image.sprite Sprites/ui/bg-cover
expect @wardrobe Caracter.0.IDP.1.12 1
expect @wardrobe Caracter.0.IDP.2.14 2
expect @wardrobe Caracter.0.IDP.3.15 1
