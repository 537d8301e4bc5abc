# The sample scene: taps reach bound operations through hit-testing, a stepped task, an animation.
frames 2
tap Canvas/Plus
tap Canvas/Plus
expect Canvas/Counter Text.text 2
tap Canvas/Blink
expect Canvas/Sparkles ParticleEffect.playing true
wait 1.6
expect Canvas/Demo SampleDemo.blinks 3
expect Canvas/Pulse Animator.state Pulse
expect "Main Camera" Camera.aspect 0.5625
screenshot sample.png
dump sample.json
