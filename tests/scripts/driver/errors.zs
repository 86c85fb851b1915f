# A line that is not an action stops the script with status 2; what came
# before it has been played and printed.
menu Podrobnnvodnawebe1
text EditMod "7"
menu Podrobnnvodnawebe1
