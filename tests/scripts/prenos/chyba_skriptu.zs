# paste takes a text, or a field and a text; a read-only display is no field.
paste "1"
paste Edit2 "3"
