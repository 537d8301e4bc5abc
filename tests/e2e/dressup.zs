# From the start screen to the menu, step to the third girl and play; on the dress-up screen open the
# dresses, put on dress 5, then a blouse, then trousers, then tap the blouse again; after each tap check
# the layers, the highlight frames and the wardrobe cells.
frames 1
expect @statics CharacterInit.CC 0
wait 2.2
tap Canvas/Next
tap Canvas/Next
expect @wardrobe CC 2
expect Canvas/NamePlate Image.sprite "Sprites/butoane&co/RurazLS"
expect @ scene Menu
tap Canvas/Play
expect Canvas/Transition active true
wait 0.8
expect @ scene Dressup
expect @statics CharacterInit.CC 2
frames 2
expect @statics SelectMenuScript.CurrentMenu 1
expect Canvas/Next active false
expect Canvas/Girl/Body Image.sprite "Sprites/ELEMENTE JOC/ELEMENTE_DRESSUP/pers3"
expect Canvas/ItemPanel/StripBox/Strip/Item1/Picture Image.sprite "Sprites/PREZENTARE ELEMENTE/B-coafura1"
screenshot dressup-start.png

tap Canvas/TabView/Tabs/Tab3
expect @statics SelectMenuScript.CurrentMenu 3
expect Canvas/TabView/Tabs/Tab3 Image.sprite "Sprites/ui/tabs/tab3-on"
expect Canvas/TabView/Tabs/Tab1 Image.sprite "Sprites/ui/tabs/tab1-off"
expect Canvas/ItemPanel/StripBox/Strip/Item5/Picture Image.sprite "Sprites/PREZENTARE ELEMENTE/B-rochie5"
expect Canvas/ItemPanel/StripBox/Strip/Item5 Image.enabled false

tap Canvas/ItemPanel/StripBox/Strip/Item5
expect @wardrobe Caracter.2.IDP.0.3 5
expect Canvas/Girl/Lower Image.sprite "Sprites/ELEMENTE JOC/ELEMENTE_DRESSUP/rochii/E-rochie5"
expect Canvas/Girl/Lower Image.enabled true
expect Canvas/Girl/Blouse Image.enabled false
expect Canvas/ItemPanel/StripBox/Strip/Item5 Image.enabled true
expect Canvas/Sparkles/Sparkle3 ParticleEffect.plays 1
expect Canvas/ItemPanel/StripBox/Strip/Item6 Button.enabled false
frames 4
screenshot dressup-dress5.png
wait 0.6
expect Canvas/ItemPanel/StripBox/Strip/Item6 Button.enabled true

tap Canvas/TabView/Tabs/Tab4
expect @statics SelectMenuScript.CurrentMenu 4
expect Canvas/ItemPanel/StripBox/Strip/Item5 Image.enabled false
tap Canvas/ItemPanel/StripBox/Strip/Item2
expect @wardrobe Caracter.2.IDP.0.4 2
expect @wardrobe Caracter.2.IDP.0.3 0
expect Canvas/Girl/Lower Image.enabled false
expect Canvas/Girl/Blouse Image.sprite "Sprites/ELEMENTE JOC/ELEMENTE_DRESSUP/bluze/E-bluza2"
expect Canvas/Girl/Blouse Image.enabled true
expect Canvas/ItemPanel/StripBox/Strip/Item2 Image.enabled true
expect Canvas/Sparkles/Sparkle2 ParticleEffect.plays 1
wait 0.6

tap Canvas/TabView/Tabs/Tab6
expect @statics SelectMenuScript.CurrentMenu 6
# The third category choice reveals the way to the photo shoot.
expect Canvas/Next active true
tap Canvas/ItemPanel/StripBox/Strip/Item3
expect @wardrobe Caracter.2.IDP.0.6 3
expect @wardrobe Caracter.2.IDP.0.4 2
expect Canvas/Girl/Lower Image.sprite "Sprites/ELEMENTE JOC/ELEMENTE_DRESSUP/pantaloni/E-pantaloni3"
expect Canvas/Girl/Lower Image.enabled true
expect Canvas/Girl/Blouse Image.enabled true
expect Canvas/ItemPanel/StripBox/Strip/Item3 Image.enabled true
expect Canvas/Sparkles/Sparkle5 ParticleEffect.plays 1
frames 4
screenshot dressup-blouse-trousers.png
wait 0.6

tap Canvas/TabView/Tabs/Tab4
expect Canvas/ItemPanel/StripBox/Strip/Item2 Image.enabled true
tap Canvas/ItemPanel/StripBox/Strip/Item2
expect @wardrobe Caracter.2.IDP.0.4 0
expect @wardrobe Caracter.2.IDP.0.6 3
expect Canvas/Girl/Blouse Image.enabled false
expect Canvas/Girl/Lower Image.enabled true
expect Canvas/ItemPanel/StripBox/Strip/Item2 Image.enabled false
expect Canvas/Sparkles/Sparkle2 ParticleEffect.plays 1
wait 0.6

# The second page of the strip, and back.
tap Canvas/PageNext
expect Canvas/PageNext Button.interactable false
expect Canvas/PagePrev Button.interactable true
tap Canvas/PagePrev
expect Canvas/PagePrev Button.interactable false
screenshot dressup-trousers.png
quit
