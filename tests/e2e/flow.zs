# What a new player trips over, end to end: music switched off on the menu stays silent through the
# photo shoot; a full-screen advert holds the music and Back closes it with no quit dialog; the dress-up
# hint before and after the third category; the marked cover tile, the toast, the shelf's veil and counter.
frames 2
wait 2.5
expect @ scene Menu
expect @ toast null
tap Canvas/MenuShell/Music
expect @statics SoundManager.SoundOn false
expect SoundManager AudioSource.volume 0

# Dress-up: the hints follow what she does (a category, then an item); the last says what to do until Next
# shows, then points to it.
tap Canvas/Play
wait 1.5
expect @ scene Dressup
wait 8
expect Canvas/DressupShell/Hints/Hint1 active true
tap Canvas/TabView/Tabs/Tab2
tap Canvas/TabView/Tabs/Tab3
wait 2.5
expect Canvas/DressupShell/Hints/Hint2 active true
tap Canvas/ItemPanel/StripBox/Strip/Item5
wait 2.5
expect Canvas/DressupShell/Hints/Hint3 active true
expect Canvas/Next active false
expect Canvas/DressupShell/Hints/Hint3/Label Text.text "Try a few more categories to find her look!"
expect Canvas/DressupShell/Hints/Hint3/Arrow active false
screenshot flow-1-hint-before.png
tap Canvas/TabView/Tabs/Tab4
expect Canvas/Next active true
expect Canvas/DressupShell/Hints/Hint3/Label Text.text "All dressed up? Tap Next to go to the photo shoot!"
expect Canvas/DressupShell/Hints/Hint3/Arrow active true
wait 0.5
screenshot flow-2-hint-after.png

# Photo shoot: the podium melody, unheard; the unlit decor buttons.
tap Canvas/Next
wait 1.5
expect @ scene Photo
expect SoundManager AudioSource.clip Sounds/melodie-podium
expect SoundManager AudioSource.volume 0
expect @statics SoundManager.SoundOn false
screenshot flow-3-photo.png
tap Canvas/TakePhoto
wait 1
tap Canvas/BPereti
tap Canvas/TakePhoto
wait 1
tap Canvas/BLumini
tap Canvas/TakePhoto
wait 1

# The advert between the photo shoot and the cover holds the music; Back closes it and nothing else.
tap Canvas/Next
frames 2
expect @ads interstitialShowing true
expect SoundManager AudioSource.paused true
wait 1.5
expect @ scene Cover
expect @ads interstitialShowing true
expect SoundManager AudioSource.paused true
key back
expect @ads interstitialShowing false
expect Canvas/Background/MenuClose/Dialog active false
frames 1
expect SoundManager AudioSource.paused false
expect SoundManager AudioSource.volume 0
expect Canvas/Background/MenuClose/Dialog active false

# Cover editor: one camera on the empty cover; the tile in use is marked; storing says so.
screenshot flow-4-cover-empty.png
expect Canvas/Mark2 active false
tap Canvas/Photo2
expect Canvas/Mark2 active true
expect Canvas/Mark1 active false
tap Canvas/BCoperta
tap Canvas/BTitlu
screenshot flow-5-cover-marked.png
tap Canvas/Store
expect @ toast "Cover stored on your shelf"
wait 1.6
tap Canvas/Store
wait 1.6
tap Canvas/Store
# Toasts show one after another, two seconds each.
wait 3
expect @ toast null

# Menu: the shelf panel over a dimmed menu, with the place of the cover shown. The player lingers past the
# ad network's 90 s frequency cap, so the way home shows the next advert.
wait 90
tap Canvas/Home
wait 2
expect @ scene Menu
# The way home from the cover is a natural break too: the next advert, closed with Back.
expect @ads interstitialShowing true
key back
expect @ads interstitialShowing false
expect Canvas/Background/MenuClose/Dialog active false
tap Canvas/Shelf/Open
expect Canvas/Shelf/Dim active true
expect Canvas/Shelf/Panel active true
expect Canvas/Shelf/Panel/Counter Text.text "3 / 3"
tap Canvas/Shelf/Panel/Next
expect Canvas/Shelf/Panel/Counter Text.text "1 / 3"
tap Canvas/Shelf/Panel/Next
expect Canvas/Shelf/Panel/Counter Text.text "2 / 3"
screenshot flow-6-shelf.png
tap Canvas/Shelf/Panel/Close
expect Canvas/Shelf/Dim active false
quit
